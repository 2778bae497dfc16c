/*
 * Paints a flat-faced solid as a shaded crystal in perspective. The vertices are turned, projected
 * and fitted into the area; then come a soft shadow, the faces from far to near, and glints for
 * the transparent finish. Faces turned away from the eye are painted only for that finish, and
 * before the front ones, so that they show through. There is no depth buffer: the painting order
 * is right for convex solids whose faces list their corners counter-clockwise as seen from
 * outside.
 */
#include "CrystalDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The viewer's distance, in radii of the solid: far enough for a gentle perspective.
constexpr double kEyeDistance = 7.0;
// The main light from the upper left, in front; a weaker one from the right so
// that no face turned from the main light goes black.
const Vec3 kLight = Normalized({-0.35, 0.55, 0.76});
const Vec3 kFill = Normalized({0.8, 0.15, 0.6});

// Weights for the terms that Shaded adds up. The first four together multiply the surface colour,
// while specular is added on top; a larger shininess gives a narrower highlight.
struct Lighting {
    double ambient, diffuse, fill, sky, specular, shininess;
    double highlightTint; // 0: white highlights, 1: highlights of the surface's own colour
};

Lighting LightingFor(Finish finish) {
    switch (finish) {
    case Finish::Metallic:
        return {0.30, 0.54, 0.30, 0.24, 0.42, 14, 0.45};
    case Finish::Vitreous:
        return {0.40, 0.52, 0.22, 0.08, 0.35, 36, 0};
    case Finish::Pearly:
        return {0.44, 0.42, 0.16, 0.08, 0.22, 10, 0};
    case Finish::Transparent:
        return {0.50, 0.38, 0.16, 0.08, 0.60, 26, 0};
    }
    return {};
}

double Clamped(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// The highlight takes the viewer to be straight along +z for every face, ignoring the perspective.
// The normal must have unit length, or the dot products leave the range the weights are made for.
QColor Shaded(QColor base, Finish finish, Vec3 normal) {
    const Lighting l = LightingFor(finish);
    const Vec3 halfway = Normalized(kLight + Vec3{0, 0, 1});
    const double diffuse = std::max(0.0, Dot(normal, kLight));
    // Maps the upward tilt from -1..1 to 0..1: a face looking straight down gets 0, an upright one
    // 0.5.
    const double sky = 0.5 + 0.5 * normal.y;
    const double highlight =
        l.specular * std::pow(std::max(0.0, Dot(normal, halfway)), l.shininess);
    const double fill = std::max(0.0, Dot(normal, kFill));
    const double lit = l.ambient + l.diffuse * diffuse + l.fill * fill + l.sky * sky;
    auto channel = [&](double c) {
        // A channel of 0.2 with highlightTint 0.45 gives 0.09 + 0.55 = 0.64; with highlightTint 0
        // it is 1, a white highlight.
        const double tint = l.highlightTint * c + (1 - l.highlightTint);
        return Clamped(c * lit + highlight * tint);
    };
    return QColor::fromRgbF(static_cast<float>(channel(base.redF())),
                            static_cast<float>(channel(base.greenF())),
                            static_cast<float>(channel(base.blueF())));
}

// A four-pointed glint, as a cut or polished crystal throws back the light.
void DrawSparkle(QPainter& painter, QPointF centre, double size) {
    QRadialGradient glow(centre, size);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(0.25, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, size, size);
    QPolygonF star;
    for (int k = 0; k < 8; ++k) {
        const double angle = k * kPi / 4;
        // Even k gives the four tips, odd k the notches between them: for size 10 they lie 10 and
        // 1.6 from the centre.
        const double reach = k % 2 == 0 ? size : size * 0.16;
        star << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle));
    }
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawPolygon(star);
}

struct Face {
    QPolygonF outline;
    Vec3 normal;
    double depth = 0;
};

} // namespace

void DrawSolid(QPainter& painter, const Solid& solid, const QRectF& area, QColor colour,
               Finish finish) {
    std::vector<Vec3> turned;
    std::vector<QPointF> flat;
    double left = std::numeric_limits<double>::max(), right = -left, top = left, bottom = -left;
    for (const Vec3& v : solid.vertices) {
        const Vec3 t = Turned(v, solid.yaw, solid.pitch);
        // Nearer corners are enlarged: s is 7/6 at z = 1, 1 at z = 0 and 7/8 at z = -1. Every z
        // must stay below kEyeDistance. The y is negated because the painter's y axis runs
        // downwards.
        const double s = kEyeDistance / (kEyeDistance - t.z);
        turned.push_back(t);
        flat.emplace_back(t.x * s, -t.y * s);
        left = std::min(left, t.x * s);
        right = std::max(right, t.x * s);
        top = std::min(top, -t.y * s);
        bottom = std::max(bottom, -t.y * s);
    }

    // Fit the outline, with room for the shadow below it.
    const double shadowRoom = 0.10;
    // The smaller ratio makes the outline fit both ways. The outline needs some width and height,
    // since both are divisors.
    const double scale =
        std::min(area.width() / (right - left), area.height() * (1 - shadowRoom) / (bottom - top));
    const QPointF shift(area.center().x() - scale * (left + right) / 2,
                        area.top() + area.height() * (1 - shadowRoom) / 2 -
                            scale * (top + bottom) / 2);
    auto place = [&](int i) { return shift + scale * flat[i]; };

    const double width = scale * (right - left);
    const QPointF shadowCentre(area.center().x(), shift.y() + scale * bottom + 0.02 * width);
    QRadialGradient shadow(shadowCentre, width * 0.5);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    // Moving the centre to the origin before scaling flattens the circle and its gradient in
    // place, without shifting them.
    painter.translate(shadowCentre);
    painter.scale(1, 0.14);
    painter.translate(-shadowCentre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, width * 0.5, width * 0.5);
    painter.restore();

    const Vec3 eye{0, 0, kEyeDistance};
    std::vector<Face> front, back;
    for (const std::vector<int>& corners : solid.faces) {
        Face face;
        Vec3 middle;
        for (const int i : corners) {
            face.outline << place(i);
            middle = middle + turned[i];
        }
        middle = (1.0 / static_cast<double>(corners.size())) * middle;
        // The first three corners set the normal, so they must not lie on one line.
        face.normal = Normalized(Cross(turned[corners[1]] - turned[corners[0]],
                                       turned[corners[2]] - turned[corners[1]]));
        // The side is judged along the line to the eye, not by the sign of normal.z: with the eye
        // at 7, a face plane 0.7 from the origin is in view only if normal.z exceeds 0.1.
        face.depth = middle.z;
        (Dot(face.normal, eye - middle) > 0 ? front : back).push_back(face);
    }
    auto farthestFirst = [](const Face& f, const Face& g) { return f.depth < g.depth; };
    std::sort(front.begin(), front.end(), farthestFirst);
    std::sort(back.begin(), back.end(), farthestFirst);

    const double edgeWidth = std::max(1.2, width * 0.008);
    const QColor edge = finish == Finish::Transparent ? QColor(70, 95, 120) : colour.darker(330);
    painter.setRenderHint(QPainter::Antialiasing);

    if (finish == Finish::Transparent) {
        // The far side, seen through the crystal.
        for (const Face& face : back) {
            // The inner side of these faces is what shows, so the normal is reversed for the
            // lighting.
            QColor fill = Shaded(colour, finish, -1.0 * face.normal);
            fill.setAlpha(120);
            QColor line = edge;
            line.setAlpha(110);
            painter.setPen(QPen(line, edgeWidth * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(fill);
            painter.drawPolygon(face.outline);
        }
    }
    for (const Face& face : front) {
        QColor fill = Shaded(colour, finish, face.normal);
        if (finish == Finish::Transparent)
            fill.setAlpha(170);
        // A faint sheen across each face, lighter towards the light.
        const QRectF box = face.outline.boundingRect();
        QLinearGradient sheen(box.topLeft(), box.bottomRight());
        sheen.setColorAt(0, fill.lighter(108));
        sheen.setColorAt(1, fill.darker(106));
        painter.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(sheen);
        painter.drawPolygon(face.outline);
    }

    if (finish == Finish::Transparent) {
        // Glints on the topmost corner and on the corner nearest the viewer.
        const auto highest = std::min_element(flat.begin(), flat.end(),
                                              [](QPointF p, QPointF q) { return p.y() < q.y(); });
        const auto nearest = std::max_element(turned.begin(), turned.end(),
                                              [](Vec3 p, Vec3 q) { return p.z < q.z; });
        // flat and turned both follow the order of solid.vertices, so a position in either is a
        // valid index for place. Both glints may fall on the same corner.
        DrawSparkle(painter, place(static_cast<int>(highest - flat.begin())), width * 0.16);
        DrawSparkle(painter, place(static_cast<int>(nearest - turned.begin())), width * 0.11);
    }
}
