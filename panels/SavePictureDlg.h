#pragma once

#include "PictureRender.h"

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// Asks how File > Save Picture draws its picture: the size (the view's, twice
// or four times that, or a width and height of one's own up to 8192 pixels), a
// transparent background (PNG only), and the resolution written into the file.
class CSavePictureDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CSavePictureDlg)

public:
    // viewPixels: the 3D view's size in device pixels.
    CSavePictureDlg(QWidget* parent, QSize viewPixels);

    PictureRequest Request() const;

    QComboBox* m_cmbSize = nullptr; // the view's size, x2, x4, custom
    QSpinBox* m_spnWidth = nullptr;
    QSpinBox* m_spnHeight = nullptr;
    QCheckBox* m_chkTransparent = nullptr;
    QComboBox* m_cmbResolution = nullptr;

private:
    void OnSizeChoice();

    QSize m_viewPixels;
};
