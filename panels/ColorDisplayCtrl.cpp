/*
 * Paints a framed colour swatch and names it for assistive tools. Constructing the first swatch
 * installs a factory that gives Qt an accessible interface for any swatch, and that interface asks
 * the widget for its name on each request, so nothing has to be updated when the colour changes.
 */
#include "ColorDisplayCtrl.h"

#include "ColourNames.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>

namespace {

// The swatch's name comes from its colour when asked, whoever wrote the colour.
class CSwatchAccessible : public QAccessibleWidget {
public:
    explicit CSwatchAccessible(CColorDisplayCtrl* swatch)
        : QAccessibleWidget(swatch, QAccessible::Graphic), m_swatch(swatch) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_swatch->AccessibleText() : QAccessibleWidget::text(t);
    }

private:
    CColorDisplayCtrl* m_swatch;
};

QAccessibleInterface* SwatchFactory(const QString&, QObject* object) {
    // Qt offers the factory other objects too; null declines them.
    if (auto* swatch = dynamic_cast<CColorDisplayCtrl*>(object))
        return new CSwatchAccessible(swatch);
    return nullptr;
}

} // namespace

CColorDisplayCtrl::CColorDisplayCtrl(QWidget* parent) : QLabel(parent) {
    // A static initialiser runs once, however many swatches are made.
    static const bool installed = [] {
        QAccessible::installFactory(SwatchFactory);
        return true;
    }();
    (void)installed;
}

QString CColorDisplayCtrl::AccessibleText() const {
    // The palette's button colour stands for no colour chosen.
    const QString colour = m_color == palette().color(QPalette::Button)
                               ? QCoreApplication::translate("CColorDisplayCtrl", "none")
                               : ColourName(m_color);
    return QCoreApplication::translate("CColorDisplayCtrl", "%1: %2").arg(m_caption, colour);
}

void CColorDisplayCtrl::resizeEvent(QResizeEvent* event) {
    m_rect = rect();
    QLabel::resizeEvent(event);
}

// Widgets paint into an off-screen buffer already, so the swatch does not flicker.
void CColorDisplayCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame = isEnabled() ? palette().color(QPalette::Active, QPalette::WindowText)
                                     : palette().color(QPalette::Active, QPalette::Button);
    // Fills everything with the frame colour, then covers all but a one-pixel border.
    painter.fillRect(m_rect, frame);
    painter.fillRect(m_rect.adjusted(1, 1, -1, -1), m_color);
}
