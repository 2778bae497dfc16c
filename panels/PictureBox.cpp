#include "PictureBox.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

CPictureBox::CPictureBox(QWidget* parent)
    : QLabel(QCoreApplication::translate("CPictureBox", "No image available"), parent) {
    setAlignment(Qt::AlignCenter);
}

void CPictureBox::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

CPictureBox::Placement CPictureBox::Place(QSize box, QSize picture) {
    const int W = box.width(), H = box.height();
    const int w = picture.width(), h = picture.height();
    const int cw = std::min(W - 2, w);
    const int ch = std::min(H - 2, h);
    const int x = std::max(1, (W - 2) / 2 - cw / 2);
    const int y = std::max(1, (H - 2) / 2 - ch / 2);
    // Only a picture wider than the box is cropped about its centre; one that is
    // just taller shows its top rows.
    const QPoint from = w > W - 2 ? QPoint(w / 2 - cw / 2, h / 2 - ch / 2) : QPoint(0, 0);
    return {QRect(from, QSize(cw, ch)), QPoint(x, y)};
}

void CPictureBox::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The arithmetic runs in device pixels, so the picture is copied one to one
    // on a high-density screen too.
    const qreal ratio = devicePixelRatioF();
    const QSize box = (QSizeF(size()) * ratio).toSize();
    QPainter painter(this);
    // A white box with a black border one pixel wide, from (0, 0) to (W, H).
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), Qt::black);
    painter.fillRect(
        QRectF(1 / ratio, 1 / ratio, (box.width() - 2) / ratio, (box.height() - 2) / ratio),
        Qt::white);
    const Placement p = Place(box, m_picture.size());
    QImage block = m_picture.copy(p.source);
    block.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(p.target) / ratio, block);
}
