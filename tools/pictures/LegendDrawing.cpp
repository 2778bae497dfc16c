#include "LegendDrawing.h"

#include "TextDrawing.h"
#include "Vec3.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) {
    return degrees * kPi / 180;
}

// The cell: edge lengths and angles of a triclinic cell, far enough from right
// angles to read as oblique.
constexpr double kA = 1.0, kB = 1.35, kC = 1.15;
constexpr double kAlpha = 78, kBeta = 104, kGamma = 68;
// The view: turned so that a comes out towards the lower left.
constexpr double kYaw = -28, kPitch = 16;

struct Axes {
    Vec3 a, b, c;
};

// The usual setting: a along x, b in the x-y plane, c above it; then laid so
// that c points up the page, b to the right and a towards the viewer.
Axes CellAxes() {
    const double ca = std::cos(Radians(kAlpha)), cb = std::cos(Radians(kBeta));
    const double cg = std::cos(Radians(kGamma)), sg = std::sin(Radians(kGamma));
    const double cy = (ca - cb * cg) / sg;
    const Vec3 a{1, 0, 0}, b{cg, sg, 0}, c{cb, cy, std::sqrt(1 - cb * cb - cy * cy)};
    auto laid = [](Vec3 p, double length) {
        return Turned(length * Vec3{p.y, p.z, p.x}, kYaw, kPitch);
    };
    return {laid(a, kA), laid(b, kB), laid(c, kC)};
}

// Parallel projection: the page's y grows downwards.
QPointF Flat(Vec3 p) {
    return {p.x, -p.y};
}

struct Frame {
    double scale;
    QPointF shift;
    QPointF operator()(Vec3 p) const { return shift + scale * Flat(p); }
};

void DrawArrow(QPainter& painter, QPointF from, QPointF to, QColor colour, double width) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    const double head = width * 4.2;
    const QPointF base = to - head * unit;
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, base + 0.5 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{to, base + 0.42 * head * across, base - 0.42 * head * across});
}

// Writes a label centred on a point.
void DrawLabel(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
               QColor colour) {
    const QFontMetricsF metrics(font);
    const double middle = (metrics.ascent() - metrics.descent()) / 2;
    DrawHaloText(painter, text, font, QPointF(centre.x(), centre.y() + middle), colour);
}

} // namespace

QImage DrawLegend(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const Axes axes = CellAxes();
    const std::array<Vec3, 3> edge{axes.a, axes.b, axes.c};
    std::array<Vec3, 8> corner;
    for (int i = 0; i < 8; ++i)
        corner[i] = (i & 1 ? 1.0 : 0.0) * axes.a + (i & 2 ? 1.0 : 0.0) * axes.b +
                    (i & 4 ? 1.0 : 0.0) * axes.c;
    constexpr double kReach = 1.32; // how far the axis arrows run past the cell
    constexpr double kLabelAt = 1.5;

    // Fit the cell, the arrows and their labels into the picture, leaving the
    // bottom strip for the key.
    const double keyHeight = size.height() * 0.2;
    const QRectF room(10, 8, size.width() - 20, size.height() - 14 - keyHeight);
    double left = std::numeric_limits<double>::max(), right = -left, top = left, bottom = -left;
    auto include = [&](Vec3 p) {
        const QPointF q = Flat(p);
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    };
    for (const Vec3& p : corner)
        include(p);
    for (const Vec3& e : edge)
        include(kLabelAt * e);
    const double scale = std::min(room.width() / (right - left), room.height() / (bottom - top));
    const Frame place{scale,
                      room.center() - scale * QPointF((left + right) / 2, (top + bottom) / 2)};

    // The faces, faintly tinted, those turned away from the viewer fainter.
    struct CellFace {
        int origin, u, v; // a corner and the two edges that span the face from it
    };
    const CellFace faces[] = {{0, 0, 1}, {4, 0, 1}, {0, 0, 2}, {2, 0, 2}, {0, 1, 2}, {1, 1, 2}};
    auto outwardNormal = [&](const CellFace& f) {
        const Vec3 normal = Normalized(Cross(edge[f.u], edge[f.v]));
        const Vec3 centre = 0.5 * (axes.a + axes.b + axes.c);
        const Vec3 middle = corner[f.origin] + 0.5 * (edge[f.u] + edge[f.v]);
        return Dot(normal, middle - centre) > 0 ? normal : -1.0 * normal;
    };
    auto facesViewer = [&](const CellFace& f) { return outwardNormal(f).z > 0; };
    painter.setPen(Qt::NoPen);
    for (const CellFace& f : faces) {
        const Vec3 o = corner[f.origin];
        // Each face towards the viewer a little darker the more it turns from
        // the light above, which gives the box its depth.
        const Vec3 n = outwardNormal(f);
        const int alpha = facesViewer(f) ? static_cast<int>(40 + 50 * (1 - n.y) / 2) : 18;
        painter.setBrush(QColor(110, 150, 215, alpha));
        painter.drawPolygon(QPolygonF{place(o), place(o + edge[f.u]),
                                      place(o + edge[f.u] + edge[f.v]), place(o + edge[f.v])});
    }

    // The twelve edges: solid where a face towards the viewer holds them, dashed
    // where they lie behind.
    for (int i = 0; i < 8; ++i)
        for (int axis = 0; axis < 3; ++axis) {
            if (i & (1 << axis))
                continue;
            const int j = i | (1 << axis);
            bool seen = false;
            for (const CellFace& f : faces) {
                if (f.u != axis && f.v != axis)
                    continue;
                const int fixed = 3 - f.u - f.v; // the axis across the face
                const bool onFace = ((i >> fixed) & 1) == ((f.origin >> fixed) & 1);
                if (onFace && facesViewer(f))
                    seen = true;
            }
            painter.setPen(seen ? QPen(QColor(60, 66, 80), 1.6)
                                : QPen(QColor(120, 126, 140), 1.1, Qt::DashLine));
            painter.drawLine(place(corner[i]), place(corner[j]));
        }

    // The angles at the origin, each between two axes.
    struct Angle {
        int from, to;
        const char* name;
        double radius; // as a share of the shorter axis
    };
    const Angle angles[] = {{1, 2, "\u03b1", 0.42}, {0, 2, "\u03b2", 0.34}, {0, 1, "\u03b3", 0.5}};
    const QColor arcColour(150, 60, 130);
    const QFont greek = PictureFont(std::max(13.0, size.height() * 0.068), true, true);
    const Vec3 origin = corner[0];
    for (const Angle& angle : angles) {
        const Vec3 u = Normalized(edge[angle.from]);
        const Vec3 w = Normalized(edge[angle.to]);
        const Vec3 across = Normalized(w - Dot(w, u) * u);
        const double sweep = std::acos(std::clamp(Dot(u, w), -1.0, 1.0));
        const double r = angle.radius * std::min(Length(edge[angle.from]), Length(edge[angle.to]));
        QPainterPath arc;
        const int steps = 32;
        for (int k = 0; k <= steps; ++k) {
            const double t = sweep * k / steps;
            const QPointF p = place(origin + r * (std::cos(t) * u + std::sin(t) * across));
            if (k == 0)
                arc.moveTo(p);
            else
                arc.lineTo(p);
        }
        painter.setPen(QPen(arcColour, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(arc);
        const Vec3 mid = std::cos(sweep / 2) * u + std::sin(sweep / 2) * across;
        DrawLabel(painter, QString::fromUtf8(angle.name), greek, place(origin + (r + 0.17) * mid),
                  arcColour);
    }

    // The axes, over the cell.
    const QColor axisColour[] = {QColor(200, 40, 40), QColor(30, 135, 50), QColor(40, 80, 200)};
    const char* const axisName[] = {"a", "b", "c"};
    const QFont latin = PictureFont(std::max(14.0, size.height() * 0.08), true, true);
    for (int axis = 0; axis < 3; ++axis) {
        DrawArrow(painter, place(origin), place(origin + kReach * edge[axis]), axisColour[axis],
                  2.4);
        DrawLabel(painter, QString::fromLatin1(axisName[axis]), latin,
                  place(origin + kLabelAt * edge[axis]), axisColour[axis]);
    }
    painter.setBrush(QColor(40, 44, 56));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(place(origin), 2.6, 2.6);

    // The key.
    const QFont keyFont = PictureFont(std::max(10.0, size.height() * 0.05));
    const QString key =
        QStringLiteral("\u03b1 = \u2220(b, c)    \u03b2 = \u2220(a, c)    \u03b3 = \u2220(a, b)");
    DrawHaloText(painter, key, keyFont, QPointF(size.width() / 2.0, size.height() - keyHeight / 2),
                 QColor(70, 76, 90));
    return image;
}
