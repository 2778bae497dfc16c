#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>

// A colour swatch: a rectangle filled with one colour inside a one-pixel frame,
// dark while enabled and in the button-face colour while disabled (so that a
// disabled swatch of that colour disappears into the panel).
class CColorDisplayCtrl : public QLabel {
public:
    explicit CColorDisplayCtrl(QWidget* parent);

    QRect m_rect;            // client rectangle, taken when the control is laid out
    QColor m_color{0, 0, 0}; // the panel writes it, then repaints the control

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
