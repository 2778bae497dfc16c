/*
 * Paints one table row in layers: backdrop, crystal, then the two lines of text, whose halos
 * therefore lie over the solid. Everything but the backdrop is placed inside ShownPart, so it
 * stays visible when the sheet crops the picture. The layout runs downwards: each height depends
 * on the font metrics of the line above.
 */
#include "MineralDrawing.h"

#include "PictureLayout.h"
#include "TextDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QString>

#include <algorithm>

QImage DrawMineral(const MineralPicture& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    const QRectF shown = ShownPart(picture.size);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A pale backdrop, brightest behind the crystal.
    const QRectF whole(QPointF(0, 0), QSizeF(picture.size));
    QRadialGradient backdrop(shown.center(), std::max(whole.width(), whole.height()) * 0.75);
    backdrop.setColorAt(0, QColor(255, 255, 255));
    backdrop.setColorAt(1, QColor(214, 222, 232));
    // A new QImage starts with undefined pixels, so this fill has to cover the whole picture, not
    // just the shown part.
    painter.fillRect(whole, backdrop);

    // The name at the top of the shown part, the formula under it, the crystal
    // below both.
    const double pad = std::min(shown.width(), shown.height()) * 0.05;
    const QFont nameFont = PictureFont(std::clamp(shown.height() * 0.11, 15.0, 24.0), true);
    // For a 480 x 400 picture the shown height is 212, so the name gets 23.32, rounded to 23
    // pixels, and the formula 14.72, rounded to 15.
    const QFont formulaFont = PictureFont(nameFont.pixelSize() * 0.64);
    const QFontMetricsF nameMetrics(nameFont), formulaMetrics(formulaFont);
    const double nameBaseline = shown.top() + pad + nameMetrics.ascent();
    const double formulaBaseline = nameBaseline + nameMetrics.descent() + formulaMetrics.ascent();

    const double crystalTop = formulaBaseline + formulaMetrics.descent() + pad;
    const QRectF crystal(shown.left() + pad, crystalTop, shown.width() - 2 * pad,
                         shown.bottom() - pad - crystalTop);
    DrawSolid(painter, MakeSolid(picture.solid), crystal, picture.colour, picture.finish);

    const double middle = shown.center().x();
    DrawHaloText(painter, QString::fromUtf8(picture.caption), nameFont,
                 QPointF(middle, nameBaseline), QColor(34, 40, 52));
    DrawHaloText(painter, QString::fromUtf8(picture.formula), formulaFont,
                 QPointF(middle, formulaBaseline), QColor(84, 92, 108));
    return image;
}
