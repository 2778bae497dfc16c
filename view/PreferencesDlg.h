#pragma once

#include <QDialog>

class QButtonGroup;
class QSlider;

// Chooses the colour scheme (0 to 5) and the rendering quality (1 to 10).
class CPreferencesDlg : public QDialog {
public:
    explicit CPreferencesDlg(QWidget* parent = nullptr);

    int m_nScheme = 0;
    QSlider* m_slider = nullptr;
    int m_nMinQuality = 1;
    int m_nMaxQuality = 10;
    int m_nQuality = 5;

    // Runs the dialog: the fields in, the chosen values out on OK.
    int exec() override;

protected:
    void OnInitDialog();
    void OnOK();

private:
    QButtonGroup* m_schemes = nullptr;
};
