#include "ColorDisplayCtrl.h"

#include <QPainter>
#include <QPalette>

CColorDisplayCtrl::CColorDisplayCtrl(QWidget* parent) : QLabel(parent) {}

void CColorDisplayCtrl::resizeEvent(QResizeEvent* event) {
    m_rect = rect();
    QLabel::resizeEvent(event);
}

// Widgets paint into an off-screen buffer already, so the swatch does not flicker.
void CColorDisplayCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame = isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText)
                                     : palette().color(QPalette::Active, QPalette::Button);
    painter.fillRect(m_rect, frame);
    painter.fillRect(m_rect.adjusted(1, 1, -1, -1), m_color);
}
