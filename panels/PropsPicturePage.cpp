#include "PropsPicturePage.h"

#include "DialogUnits.h"
#include "PictureBox.h"
#include "PictureLoader.h"

#include <QLabel>

CPropsPicturePage::CPropsPicturePage() {
    const DialogUnits du(font());
    setMinimumSize(du.Size(208, 190));
    m_stcPicture = new CPictureBox(this);
    m_stcPicture->setObjectName(QStringLiteral("m_stcPicture"));
    m_stcPicture->setGeometry(du.Rect(7, 7, 194, 162));
    m_caption = new QLabel(QStringLiteral("Caption"), this);
    m_caption->setObjectName(QStringLiteral("m_strCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setGeometry(du.Rect(7, 176, 194, 10));
}

// The page's window comes to life when its tab is first opened.
void CPropsPicturePage::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}

void CPropsPicturePage::OnInitDialog() {
    m_caption->setText(m_strCaption);
    m_image = QImage();
    m_image = LoadPicture(m_strPath);
    m_stcPicture->SetPicture(m_image);
    // A screen reader hears what the picture shows; without one, the box's own text.
    const QString shown = m_strCaption.isEmpty() ? tr("Picture") : m_strCaption;
    m_stcPicture->setAccessibleName(m_image.isNull() ? QString() : shown);
}
