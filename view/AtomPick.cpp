/*
 * Converts both ways between window points and the model. A pick turns the point into a ray, finds
 * where the ray enters each drawn sphere and keeps the nearest entry; projection sends a model
 * point through the same two matrices to the same bottom-up window coordinates. The two must
 * agree, because a projected centre may be handed back to the pick.
 */
#include "AtomPick.h"

#include "FrameInput.h"
#include "SceneRenderer.h"

#include <QMatrix4x4>
#include <QVector4D>

#include <cmath>
#include <iterator>

namespace {

QMatrix4x4 MatrixOf(const float columnMajor[16]) {
    return QMatrix4x4(columnMajor).transposed(); // the constructor reads rows
}

struct Ray {
    double origin[3];
    double direction[3]; // unit length
};

// The ray from the near plane to the far plane through a window point.
std::optional<Ray> RayThrough(const FrameCamera& camera, QPointF windowPoint) {
    const int* viewport = camera.viewport;
    if (viewport[2] < 1 || viewport[3] < 1)
        return std::nullopt;
    bool invertible = false;
    const QMatrix4x4 inverse =
        (MatrixOf(camera.projection) * MatrixOf(camera.modelView)).inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // Maps the viewport onto -1 to 1: with a viewport that starts at 0 and is 800 wide, x = 600
    // gives 2 * 600 / 800 - 1 = 0.5.
    const float ndcX = float(2 * (windowPoint.x() - viewport[0]) / viewport[2] - 1);
    const float ndcY = float(2 * (windowPoint.y() - viewport[1]) / viewport[3] - 1);
    const QVector4D nearPoint = inverse * QVector4D(ndcX, ndcY, -1, 1);
    const QVector4D farPoint = inverse * QVector4D(ndcX, ndcY, 1, 1);
    if (nearPoint.w() == 0 || farPoint.w() == 0)
        return std::nullopt;
    Ray ray{};
    double length = 0;
    for (int i = 0; i < 3; ++i) {
        ray.origin[i] = double(nearPoint[i]) / double(nearPoint.w());
        ray.direction[i] = double(farPoint[i]) / double(farPoint.w()) - ray.origin[i];
        length += ray.direction[i] * ray.direction[i];
    }
    length = std::sqrt(length);
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    for (double& d : ray.direction)
        d /= length;
    return ray;
}

// How far along the ray it first enters the sphere; negative when it misses
// or the sphere lies behind the near plane.
double EntryDistance(const Ray& ray, const CPos& centre, double radius) {
    const double toCentre[3] = {centre.x - ray.origin[0], centre.y - ray.origin[1],
                                centre.z - ray.origin[2]};
    double along = 0, squared = 0;
    for (int i = 0; i < 3; ++i) {
        along += toCentre[i] * ray.direction[i];
        squared += toCentre[i] * toCentre[i];
    }
    // By Pythagoras, the squared distance from the centre to the ray's line, which relies on the
    // direction having unit length. With radius 1, along 5 and squared 25.36 it is 0.36, so the
    // ray enters at 5 - sqrt(1 - 0.36) = 4.2.
    const double missBy = squared - along * along;
    if (missBy > radius * radius)
        return -1;
    // Also negative when the ray starts inside the sphere, so PickAtom passes over an atom that
    // the near plane cuts open at this point.
    return along - std::sqrt(radius * radius - missBy);
}

} // namespace

const CAtom* AtomOf(const CLattice& lattice, AtomRef atom) {
    if (atom.list == AtomRef::Site && lattice.m_siteType == 0)
        return nullptr;
    const AtomList& list =
        atom.list == AtomRef::Lattice ? lattice.m_latticeAtoms : lattice.m_siteAtoms;
    // The index is checked before std::next, which must not run past the end of the list.
    if (atom.index < 0 || std::size_t(atom.index) >= list.GetCount())
        return nullptr;
    return *std::next(list.begin(), atom.index);
}

double DrawnRadius(const FrameInput& frame, AtomRef::List list) {
    const DrawValues values = DeriveDrawValues(frame);
    return list == AtomRef::Lattice ? values.latticeRadius : values.siteRadius;
}

std::optional<AtomRef> PickAtom(const FrameInput& frame, QPointF windowPoint) {
    const std::optional<Ray> ray = RayThrough(frame.camera, windowPoint);
    if (!ray)
        return std::nullopt;
    std::optional<AtomRef> nearest;
    double nearestDistance = 0;
    auto test = [&](AtomRef::List list) {
        const CLattice& lattice = frame.lattice;
        if (list == AtomRef::Site && lattice.m_siteType == 0)
            return; // the renderers draw no sites then
        const double radius = DrawnRadius(frame, list);
        int index = 0;
        for (const CAtom* atom :
             list == AtomRef::Lattice ? lattice.m_latticeAtoms : lattice.m_siteAtoms) {
            const double distance = EntryDistance(*ray, atom->m_pos, radius);
            // The strict comparison keeps the earlier atom at equal distances, and lattice atoms
            // are tested before sites.
            if (distance >= 0 && (!nearest || distance < nearestDistance)) {
                nearest = AtomRef{list, index};
                nearestDistance = distance;
            }
            ++index;
        }
    };
    test(AtomRef::Lattice);
    test(AtomRef::Site);
    return nearest;
}

std::optional<WindowPoint> ProjectToWindow(const FrameCamera& camera, double x, double y,
                                           double z) {
    const QVector4D eye = MatrixOf(camera.modelView) * QVector4D(float(x), float(y), float(z), 1);
    const QVector4D clip = MatrixOf(camera.projection) * eye;
    // Dividing by a negative w would mirror a point behind the eye into the window, and zero has
    // no quotient; the negation refuses NaN as well.
    if (!(clip.w() > 0))
        return std::nullopt;
    const int* viewport = camera.viewport;
    const double ndcX = double(clip.x()) / double(clip.w());
    const double ndcY = double(clip.y()) / double(clip.w());
    // Undoes the mapping in RayThrough: 0.5 in a viewport that starts at 0 and is 800 wide gives
    // (0.5 + 1) / 2 * 800 = 600. The eye looks down its -z, so the negated z is the depth.
    return WindowPoint{QPointF(viewport[0] + (ndcX + 1) / 2 * viewport[2],
                               viewport[1] + (ndcY + 1) / 2 * viewport[3]),
                       -double(eye.z())};
}
