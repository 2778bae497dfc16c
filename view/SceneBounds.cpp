/*
 * Finds the part of the viewport a frame's scene can cover by projecting a sphere for each atom
 * and for each end of a rod or line. The spheres grow one rectangle in normalised device
 * coordinates, which is turned into pixels and clipped to the viewport at the end. If a single
 * sphere reaches the near plane, the rectangle is given up for the whole viewport.
 */
#include "SceneBounds.h"

#include "RodAxis.h"
#include "SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The window rectangle of spheres about points, grown as the points are added;
// false once a sphere reaches behind the near plane.
class WindowExtent {
public:
    explicit WindowExtent(const FrameCamera& camera) {
        std::copy(std::begin(camera.modelView), std::end(camera.modelView), m_model);
        std::copy(std::begin(camera.projection), std::end(camera.projection), m_projection);
        std::copy(std::begin(camera.viewport), std::end(camera.viewport), m_viewport);
    }

    bool Add(double x, double y, double z, double radius) {
        double eye[3];
        for (int i = 0; i < 3; ++i)
            eye[i] = m_model[i] * x + m_model[4 + i] * y + m_model[8 + i] * z + m_model[12 + i];
        // The near distance is recovered from the perspective matrix: with near 1 and far 3,
        // element 10 is -2 and element 14 is -3, so -3 / (-2 - 1) = 1.
        const double nearZ = m_projection[14] / (m_projection[10] - 1);
        const double depth = -eye[2];
        // This test must come before the divisions below: past it, depth and depth - radius are
        // both greater than the near distance.
        if (depth - radius <= nearZ)
            return false;
        // Seen from the eye the sphere spans at most the angle of its radius at
        // the distance of its nearest point; a tenth more covers the stretch
        // away from the view axis.
        const double cx = m_projection[0] * eye[0] / depth, cy = m_projection[5] * eye[1] / depth;
        // With radius 1, depth 5 and a projection scale of 1 this gives 1.1 / 4 = 0.275.
        const double rx = 1.1 * m_projection[0] * radius / (depth - radius);
        const double ry = 1.1 * m_projection[5] * radius / (depth - radius);
        Include(cx - rx, cy - ry);
        Include(cx + rx, cy + ry);
        return true;
    }

    QRect Rect(int marginPixels) const {
        const QRect whole(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        // Still inverted means no sphere was included, so an empty scene gives an empty rectangle.
        if (m_left > m_right)
            return {};
        auto column = [&](double ndc) { return m_viewport[0] + (ndc + 1) * 0.5 * m_viewport[2]; };
        auto row = [&](double ndc) { return m_viewport[1] + (ndc + 1) * 0.5 * m_viewport[3]; };
        const int m = marginPixels;
        // Rounding goes outwards on both sides, and rows count upwards, so QRect's top holds the
        // lowest row.
        const QRect bounds(
            QPoint(int(std::floor(column(m_left))) - m, int(std::floor(row(m_bottom))) - m),
            QPoint(int(std::ceil(column(m_right))) + m, int(std::ceil(row(m_top))) + m));
        return bounds.intersected(whole);
    }

    QRect Whole() const {
        return QRect(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    }

private:
    void Include(double x, double y) {
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_bottom = std::min(m_bottom, y);
        m_top = std::max(m_top, y);
    }

    double m_model[16], m_projection[16];
    int m_viewport[4];
    // Starting inverted lets the first point set all four sides. The second member of each pair
    // copies the first, so their order of declaration matters.
    double m_left = std::numeric_limits<double>::max(), m_bottom = m_left;
    double m_right = std::numeric_limits<double>::lowest(), m_top = m_right;
};

} // namespace

QRect SceneWindowRect(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const DrawValues v = DeriveDrawValues(frame);
    // One radius serves all lattice atoms, highlighted or not, so the larger is taken.
    const double atomRadius = std::max(v.latticeRadius, v.highlightRadius);
    WindowExtent extent(frame.camera);
    bool inFront = true;
    for (const CAtom* atom : lattice.m_latticeAtoms)
        inFront &= extent.Add(atom->m_pos.x, atom->m_pos.y, atom->m_pos.z, atomRadius);
    for (const CAtom* atom : lattice.m_siteAtoms)
        inFront &= extent.Add(atom->m_pos.x, atom->m_pos.y, atom->m_pos.z, v.siteRadius);
    for (const RodList* rods : {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC})
        for (const CRod* rod : *rods) {
            // The two ends are enough: a tube lies within the hull of its end spheres, and a
            // rectangle holding both holds all between them.
            const RodAxis axis = AxisOfRod(*rod);
            inFront &= extent.Add(axis.start[0], axis.start[1], axis.start[2], v.rodRadius);
            inFront &= extent.Add(axis.end[0], axis.end[1], axis.end[2], v.rodRadius);
        }
    for (const LineList* lines : {&lattice.m_siteAxes, &lattice.m_siteEdges})
        for (const CLine* line : *lines) {
            // Radius 0, because a line's width is in pixels and enters through the margin below: a
            // width of 1.5 gives 2 + 1 = 3.
            inFront &= extent.Add(line->m_from.x, line->m_from.y, line->m_from.z, 0);
            inFront &= extent.Add(line->m_to.x, line->m_to.y, line->m_to.z, 0);
        }
    // The lines are as wide as their width in pixels; one more for rasterisation
    // at the very edge.
    return inFront ? extent.Rect(int(std::ceil(v.lineWidth)) + 1) : extent.Whole();
}
