#include "PickMarks.h"

#include "AtomPick.h"
#include "LatticeView.h"
#include "OverlayStyle.h"
#include "Overlays.h"
#include "PickMeasurements.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The look in pixels of the view on screen; a picture scales them with itself.
constexpr double kRingGap = 3;     // between the sphere's outline and the ring
constexpr double kRingWidth = 2.5; // the light ring, on a dark one twice as wide
constexpr double kLineWidth = 2;
constexpr double kDash = 5; // dash and gap, in line widths
constexpr double kFontPixels = 12;
constexpr double kLabelPadding = 3;
constexpr double kLabelOffset = 12; // of a length's label from its line
constexpr double kArcGap = 10;      // of the angle's arc beyond the middle ring

const QColor kLight(255, 255, 255);
// Opaque: the GL painter strokes a translucent pen through the stencil buffer,
// which a grab's framebuffer lacks, and would fill the stroke's bounding box.
const QColor kDark(0, 0, 0);
const QColor kLabelBack(0, 0, 0, 170); // a plain rectangle needs no stencil

struct Mark {
    QPointF at;    // painter pixels, from the top left
    double radius; // of the ring
};

// The outline's radius in window pixels of a sphere at this depth: the cone
// from the eye that touches it, cut by the image plane.
double OutlineRadius(const FrameCamera& camera, double depth, double radius) {
    const double pixelsPerUnit = camera.projection[5] * camera.viewport[3] / 2.0;
    const double across = std::sqrt(std::max(depth * depth - radius * radius, 1e-12));
    return pixelsPerUnit * radius / across;
}

std::optional<Mark> MarkOf(const CLatticeView& view, const OverlayFrame& overlay, AtomRef pick,
                           double scale) {
    const CAtom* atom = AtomOf(view.m_lattice, pick);
    if (!atom)
        return std::nullopt;
    const FrameCamera& camera = overlay.frame.camera;
    const std::optional<WindowPoint> centre =
        ProjectToWindow(camera, atom->m_pos.x, atom->m_pos.y, atom->m_pos.z);
    if (!centre)
        return std::nullopt;
    const double radius =
        OutlineRadius(camera, centre->depth, DrawnRadius(overlay.frame, pick.list));
    return Mark{QPointF(centre->at.x(), overlay.pixels.height() - centre->at.y()),
                radius + kRingGap * scale};
}

// The rings and the texts are pictures, each drawn once for its size or text
// and then laid over the frames: smoothing a wide circle or setting a text
// costs about a fifth of a millisecond each time, a picture almost nothing
// (the GL painter keeps its texture while the image is the same). The large
// ones of a big picture are drawn for it alone.
QImage Sprite(const QString& key, const std::function<QImage()>& make) {
    constexpr std::size_t kMostKept = 64; // a spin brings ring sizes and takes them again
    constexpr qsizetype kLargestKept = 512 * 512 * 4;
    static std::map<QString, QImage> kept;
    const auto found = kept.find(key);
    if (found != kept.end())
        return found->second;
    if (kept.size() >= kMostKept)
        kept.clear();
    const QImage sprite = make();
    if (sprite.sizeInBytes() <= kLargestKept)
        kept.emplace(key, sprite);
    return sprite;
}

QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Centred on the point.
void DrawSprite(QPainter& painter, QPointF centre, const QImage& sprite) {
    painter.drawImage(centre - QPointF(sprite.width() / 2.0, sprite.height() / 2.0), sprite);
}

void DrawRing(QPainter& painter, QPointF centre, double radius, double scale) {
    const int r = int(std::lround(radius));
    const QImage ring = Sprite(QStringLiteral("ring %1 %2").arg(r).arg(scale), [&] {
        const int side = int(std::ceil(2 * (r + kRingWidth * scale + 2)));
        QImage image = Transparent(QSize(side, side));
        QPainter on(&image);
        on.setRenderHint(QPainter::Antialiasing);
        const QPointF middle(side / 2.0, side / 2.0);
        on.setPen(QPen(kDark, 2 * kRingWidth * scale));
        on.drawEllipse(middle, r, r);
        on.setPen(QPen(kLight, kRingWidth * scale));
        on.drawEllipse(middle, r, r);
        return image;
    });
    DrawSprite(painter, centre, ring);
}

// A light text on a dark box, centred on the point.
void DrawLabel(QPainter& painter, QPointF centre, const QString& text, double scale) {
    const QFont font = painter.font();
    const QImage label =
        Sprite(QStringLiteral("text %1 %2 ").arg(font.pixelSize()).arg(scale) + text, [&] {
            const QFontMetricsF metrics(font);
            const QSize size(
                int(std::ceil(metrics.horizontalAdvance(text) + 2 * kLabelPadding * scale)),
                int(std::ceil(metrics.height() + kLabelPadding * scale)));
            QImage image = Transparent(size);
            image.fill(kLabelBack);
            QPainter on(&image);
            on.setFont(font);
            on.setPen(kLight);
            on.drawText(image.rect(), Qt::AlignCenter, text);
            return image;
        });
    DrawSprite(painter, centre, label);
}

// A dashed line, light dashes over dark ones a little wider, readable on any colour.
void DrawDashedLine(QPainter& painter, QPointF from, QPointF to, double scale) {
    for (const auto& [colour, width] : {std::pair(kDark, 2.0), std::pair(kLight, 1.0)}) {
        QPen pen(colour, kLineWidth * width * scale);
        pen.setDashPattern({kDash / width, kDash / width});
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(from, to);
    }
}

QPointF UnitOr(QPointF v, QPointF otherwise) {
    const double length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : otherwise;
}

double AngleOf(QPointF direction) {
    return std::atan2(-direction.y(), direction.x()) * 180 / kPi; // anticlockwise as seen
}

// An arc between the lines to the outer picks; where the angle's text goes beside it.
std::optional<QPointF> DrawAngleArc(QPainter& painter, const Mark& middle, QPointF first,
                                    QPointF last, double scale) {
    const QPointF toFirst = first - middle.at, toLast = last - middle.at;
    if (!(std::hypot(toFirst.x(), toFirst.y()) > 0) || !(std::hypot(toLast.x(), toLast.y()) > 0))
        return std::nullopt;
    const double start = AngleOf(toFirst);
    double span = AngleOf(toLast) - start;
    span -= 360 * std::round(span / 360); // the shorter way round
    const double radius = middle.radius + kArcGap * scale;
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, width] : {std::pair(kDark, 2.0), std::pair(kLight, 1.0)}) {
        painter.setPen(QPen(colour, kLineWidth * width * scale, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(QRectF(middle.at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                        int(std::lround(start * 16)), int(std::lround(span * 16)));
    }
    const double bisector = (start + span / 2) * kPi / 180;
    const double reach = radius + 3 * kFontPixels * scale / 2; // past the arc by half a text
    return middle.at + QPointF(std::cos(bisector) * reach, -std::sin(bisector) * reach);
}

} // namespace

bool HasPickMarks(const CLatticeView& view) {
    return !view.Picks().empty();
}

void PaintPickMarks(QPainter& painter, const CLatticeView& view, const OverlayFrame& overlay) {
    // Sizes are of the view's logical pixels; the painter draws in the frame's own.
    const double scale = OverlayUnit(view, overlay);
    const std::vector<AtomRef> picks = view.Picks();
    std::vector<std::optional<Mark>> marks;
    for (const AtomRef& pick : picks)
        if (AtomOf(view.m_lattice, pick))
            marks.push_back(MarkOf(view, overlay, pick, scale));
    const PickMeasurement measurement = MeasurePicks(view.m_lattice, view.m_multipleCells, picks);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(OverlayFont(kFontPixels, scale));

    // The rings, then the lines between them, then every text on top.
    for (const std::optional<Mark>& mark : marks) {
        if (!mark)
            continue;
        DrawRing(painter, mark->at, mark->radius, scale);
    }
    // Texts stand outside the group of picks, away from its middle, so that
    // the lengths, the angle and the numbers keep out of each other's way.
    QPointF middle(0, 0);
    int shown = 0;
    for (const std::optional<Mark>& mark : marks)
        if (mark) {
            middle += mark->at;
            ++shown;
        }
    if (shown > 0)
        middle /= shown;
    std::vector<std::pair<QPointF, QString>> labels;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        if (!marks[i - 1] || !marks[i] || i - 1 >= measurement.distances.size())
            continue;
        const QPointF from = marks[i - 1]->at, to = marks[i]->at;
        DrawDashedLine(painter, from, to, scale);
        const QPointF centre = (from + to) / 2;
        QPointF normal = UnitOr(QPointF(to.y() - from.y(), from.x() - to.x()), QPointF(0, -1));
        const QPointF outward = centre - middle;
        if (normal.x() * outward.x() + normal.y() * outward.y() < 0 ||
            (std::hypot(outward.x(), outward.y()) < 1 && normal.y() > 0))
            normal = -normal; // away from the group, or above the line
        labels.emplace_back(centre + normal * (kLabelOffset * scale),
                            LengthText(measurement, measurement.distances[i - 1]));
    }
    if (marks.size() == 3 && marks[0] && marks[1] && marks[2])
        if (const std::optional<QPointF> at =
                DrawAngleArc(painter, *marks[1], marks[0]->at, marks[2]->at, scale))
            labels.emplace_back(*at, AngleText(measurement.angle));
    for (std::size_t i = 0; marks.size() > 1 && i < marks.size(); ++i)
        if (marks[i]) {
            const QPointF away =
                UnitOr(marks[i]->at - middle, QPointF(std::sqrt(0.5), -std::sqrt(0.5)));
            labels.emplace_back(marks[i]->at + away * (marks[i]->radius + kFontPixels * scale / 2),
                                QString::number(i + 1));
        }
    for (const auto& [at, text] : labels)
        DrawLabel(painter, at, text, scale);
    painter.restore();
}
