#pragma once

#include "Solids.h"

#include <QColor>
#include <QRectF>

class QPainter;

// How a crystal's faces take the light.
enum class Finish {
    Metallic,    // strong contrast between faces, highlights tinted by the metal
    Vitreous,    // glassy or resinous: plain shading, white highlights
    Pearly,      // soft, low contrast
    Transparent, // see-through: the hidden edges show behind the front faces
};

// Draws the solid, flat shaded with dark edges, as large as fits in `area` with a
// soft shadow below it, centred.
void DrawSolid(QPainter& painter, const Solid& solid, const QRectF& area, QColor colour,
               Finish finish);
