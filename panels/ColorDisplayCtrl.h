#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

// A colour swatch: a rectangle filled with one colour inside a one-pixel frame,
// dark while enabled and in the button-face colour while disabled (so that a
// disabled swatch of that colour disappears into the panel).
//
// A screen reader hears its caption and the colour it shows, read at each ask:
// "Plane 1 colour: red"; a swatch filled with the button face shows none.
class CColorDisplayCtrl : public QLabel {
public:
    explicit CColorDisplayCtrl(QWidget* parent);

    QRect m_rect;            // client rectangle, taken when the control is laid out
    QColor m_color{0, 0, 0}; // the panel writes it, then repaints the control

    void SetCaption(const QString& caption) { m_caption = caption; }
    // The caption and the colour's name, as a screen reader hears them.
    QString AccessibleText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
