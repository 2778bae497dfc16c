/*
 * Builds the pictures' font and draws text as filled outlines over a pale halo, centred across but
 * with its baseline at the given y.
 */
#include "TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

QFont PictureFont(double pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel sizes are whole numbers, so this rounds to the nearest: 14.72 becomes 15.
    font.setPixelSize(static_cast<int>(pixelSize + 0.5));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawHaloText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                  QColor colour) {
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    QPainterPath path;
    path.addText(centre.x() - width / 2, centre.y(), font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double halo = std::max(2.5, font.pixelSize() * 0.22);
    // The stroke straddles the outline, so it must come before the fill or it would cover the
    // letters' edges.
    painter.strokePath(
        path, QPen(QColor(255, 255, 255, 215), halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
    painter.restore();
}
