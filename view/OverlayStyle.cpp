#include "OverlayStyle.h"

#include "LatticeView.h"
#include "Material.h"
#include "Overlays.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

double OverlayUnit(const CLatticeView& view, const OverlayFrame& overlay) {
    // A picture's scale counts the view's device pixels; off screen (the command
    // line) the view stands for one of ratio 1, as the picture's framing does.
    const double ratio = view.isVisible() ? view.devicePixelRatioF() : 1.0;
    return overlay.scale * ratio;
}

QColor ColourOf(const Material& material) {
    auto channel = [&](int i) { return std::clamp(double(material.diffuse[i]), 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(0)), float(channel(1)), float(channel(2)));
}

QFont OverlayFont(double pixels, double unit, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(pixels * unit))));
    font.setBold(bold);
    return font;
}

QColor TextColourOn(QColor background) {
    // Relative luminance of sRGB, near enough for a choice of two.
    const double luminance =
        0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}
