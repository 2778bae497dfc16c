#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QWidget>

class CPictureBox;
class QLabel;

// A page of the Properties sheet that shows one picture file with a caption under
// it. It loads the picture when it is first shown and keeps it while it lives.
class CPropsPicturePage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CPropsPicturePage)

public:
    CPropsPicturePage();

    QString m_strCaption;
    CPictureBox* m_stcPicture = nullptr;
    QString m_strPath;
    QImage m_image;

    void OnInitDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_caption = nullptr;
    bool m_initialised = false;
};

// The fixed picture that explains the cell axes and angles.
class CPropsLegendPage : public CPropsPicturePage {};
// The structure's photograph.
class CPropsImagePage : public CPropsPicturePage {};
