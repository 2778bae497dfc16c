#include "CellAxesOverlay.h"

#include "FrameInput.h"
#include "OverlayStyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in logical pixels of the view.
constexpr double kMargin = 14;    // from the corner to the end of an arrow across the view
constexpr double kLength = 40;    // of an arrow across the view
constexpr double kWidth = 3;      // of an arrow's shaft
constexpr double kHead = 8;       // length of an arrow's head
constexpr double kLabelSize = 14; // pixels
constexpr double kLabelGap = 10;  // from the tip to the label's centre

struct AxisStyle {
    const char* name;
    int material; // the rods along the axis share it with a plane
};
const AxisStyle kAxes[3] = {{"a", kPlane1Material}, {"b", kPlane2Material}, {"c", kPlane3Material}};

// The edge that sets the arrows and their letters off the background: dark on
// the grey and on white, light on black, where a dark one would not show.
QColor EdgeOn(const float background[3]) {
    const QColor behind = QColor::fromRgbF(background[0], background[1], background[2]);
    return TextColourOn(behind) == QColor(Qt::black) ? QColor(30, 30, 30) : QColor(225, 225, 225);
}

// The triad drawn with its tail at origin, on a painter that smooths.
void DrawTriad(QPainter& painter, const std::array<TriadArrow, 3>& arrows,
               const Material* materials, QColor shade, QPointF origin, double length,
               double unit) {
    // The arrow farthest from the viewer first, so that nearer ones lie over it.
    int order[3] = {0, 1, 2};
    std::sort(std::begin(order), std::end(order),
              [&](int p, int q) { return arrows[p].towardsViewer < arrows[q].towardsViewer; });
    painter.setFont(OverlayFont(kLabelSize, unit, true));
    for (int axis : order) {
        const TriadArrow& arrow = arrows[axis];
        const QColor colour = ColourOf(materials[kAxes[axis].material]);
        const QPointF along(arrow.x, -arrow.y); // the painter's y runs down
        const QPointF tip = origin + along * length;
        const double seen = std::hypot(arrow.x, arrow.y);
        if (seen * length > kHead * unit) {
            // The shaft ends where the head begins; the head points along the axis.
            const QPointF unitAlong = along / seen;
            const QPointF across(-unitAlong.y(), unitAlong.x());
            const QPointF base = tip - unitAlong * kHead * unit;
            QPainterPath head;
            head.moveTo(tip);
            head.lineTo(base + across * kHead * unit * 0.45);
            head.lineTo(base - across * kHead * unit * 0.45);
            head.closeSubpath();
            painter.setPen(QPen(shade, kWidth * unit + 2 * unit, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(origin, base);
            painter.setPen(QPen(colour, kWidth * unit, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(origin, base);
            painter.setPen(QPen(shade, unit));
            painter.setBrush(colour);
            painter.drawPath(head);
        } else {
            // Seen end on, as a drawing marks an axis out of the paper (a dot) or
            // into it (a cross).
            const double r = kHead * unit * 0.6;
            painter.setPen(QPen(shade, unit));
            painter.setBrush(colour);
            painter.drawEllipse(origin, r, r);
            painter.setPen(QPen(shade, 1.5 * unit));
            if (arrow.towardsViewer > 0) {
                painter.setBrush(shade);
                painter.drawEllipse(origin, r / 3, r / 3);
            } else {
                const double d = r * 0.6;
                painter.drawLine(origin + QPointF(-d, -d), origin + QPointF(d, d));
                painter.drawLine(origin + QPointF(-d, d), origin + QPointF(d, -d));
            }
        }
        // The label beyond the tip, or beside the tail of an axis seen end on.
        const QPointF labelAt = seen > 0.2 ? tip + along / seen * kLabelGap * unit
                                           : origin + QPointF(kLabelGap, -kLabelGap) * unit;
        const QRectF box(labelAt - QPointF(kLabelSize, kLabelSize) * unit,
                         QSizeF(2 * kLabelSize, 2 * kLabelSize) * unit);
        const QString name = QString::fromLatin1(kAxes[axis].name);
        painter.setPen(shade);
        painter.drawText(box.translated(unit, unit), Qt::AlignCenter, name);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, name);
    }
}

} // namespace

std::optional<std::array<TriadArrow, 3>> CellAxisArrows(const CLattice& lattice,
                                                        const float modelView[16]) {
    if (!(lattice.m_a > 0 && lattice.m_b > 0 && lattice.m_c > 0))
        return std::nullopt;
    const CPos model[3] = {lattice.CellToModel(1, 0, 0), lattice.CellToModel(0, 1, 0),
                           lattice.CellToModel(0, 0, 1)};
    std::array<TriadArrow, 3> arrows{};
    for (int axis = 0; axis < 3; ++axis) {
        const CPos& d = model[axis];
        double eye[3];
        for (int i = 0; i < 3; ++i)
            eye[i] = modelView[i] * d.x + modelView[4 + i] * d.y + modelView[8 + i] * d.z;
        const double length = std::sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]);
        if (!(length > 0) || !std::isfinite(length))
            return std::nullopt;
        // The eye looks down its -z: what comes towards it has a positive z.
        arrows[axis] = {eye[0] / length, eye[1] / length, eye[2] / length};
    }
    return arrows;
}

TriadPlace PlaceTriad(int frameHeight, double unit) {
    const double reach = (kMargin + kLength) * unit;
    return {QPointF(reach, frameHeight - reach), kLength * unit};
}

void PaintCellAxes(QPainter& painter, const FrameInput& frame, int frameHeight, double unit) {
    const auto arrows = CellAxisArrows(frame.lattice, frame.camera.modelView);
    if (!arrows)
        return;
    // Drawn into an image of the corner and put on the frame in one piece: a few
    // smoothed strokes cost far less on the CPU's raster than on a painter over
    // OpenGL, which fills each through the stencil buffer.
    const TriadPlace place = PlaceTriad(frameHeight, unit);
    const double below = frameHeight - place.origin.y();
    const int side = int(std::ceil(place.origin.x() + (kLength + kLabelGap + kLabelSize) * unit));
    QImage corner(side, side, QImage::Format_ARGB32_Premultiplied);
    corner.fill(Qt::transparent);
    {
        QPainter triad(&corner);
        triad.setRenderHint(QPainter::Antialiasing);
        DrawTriad(triad, *arrows, frame.materials, EdgeOn(frame.background),
                  QPointF(place.origin.x(), side - below), place.length, unit);
    }
    painter.drawImage(QPoint(0, frameHeight - side), corner);
}
