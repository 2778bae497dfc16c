/*
 * Measures the font once, in the constructor, and from then on turns dialog units into whole
 * pixels with the two rounded sizes kept from it.
 */
#include "DialogUnits.h"

#include <QFontMetricsF>

#include <cmath>

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The average width of the Latin letters, as dialog templates measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_charWidth = std::round(metrics.horizontalAdvance(letters) / letters.size());
    m_charHeight = std::round(metrics.height());
}

int DialogUnits::X(int units) const {
    // The width is a double, so the division keeps its fraction: 50 units of a 7-pixel character
    // are 87.5, rounded to 88.
    return int(std::lround(units * m_charWidth / 4));
}
int DialogUnits::Y(int units) const {
    return int(std::lround(units * m_charHeight / 8));
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return QRect(X(x), Y(y), X(width), Y(height));
}

QSize DialogUnits::Size(int width, int height) const {
    return QSize(X(width), Y(height));
}
