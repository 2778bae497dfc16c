/*
 * Works out with GLU where the spheres of a view's current frame fall in its window, how large
 * they look and whether one hides another. The frame gives the camera and the radii, the lattice
 * gives the centres, and Project turns model points into device pixels, which the public functions
 * divide by the device pixel ratio. AtomAtPlace needs no view: it searches the lattice and returns
 * the reference that the other functions take. A reference is a position in a list, so it holds
 * only while the lists stay as they are.
 */
#include "AtomsOnScreen.h"

#include "LatticeView.h"
#include "SceneRenderer.h"

#include <GL/glu.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// CentreInSight multiplies this by the device pixel ratio, as it compares device pixels: at ratio
// 2 the margin is 6.
constexpr double kSpareLogicalPixels = 3;

struct Sphere {
    AtomRef atom;
    CPos centre;
    double radius;
};

std::vector<Sphere> DrawnSpheres(const CLatticeView& view) {
    const FrameInput frame = view.CurrentFrame();
    const DrawValues values = DeriveDrawValues(frame);
    std::vector<Sphere> spheres;
    int index = 0;
    for (const CAtom* atom : view.m_lattice.m_latticeAtoms)
        spheres.push_back({{AtomRef::Lattice, index++}, atom->m_pos, values.latticeRadius});
    // The index starts again because a reference counts within its own list.
    index = 0;
    // With site type 0 no site sphere is listed, whatever the site list holds, so a site atom then
    // has no outline and is not in sight.
    if (view.m_lattice.m_siteType != 0)
        for (const CAtom* atom : view.m_lattice.m_siteAtoms)
            spheres.push_back({{AtomRef::Site, index++}, atom->m_pos, values.siteRadius});
    return spheres;
}

// Window coordinates (device pixels from the bottom left) and the eye-space z.
struct Projected {
    double x, y, eyeZ;
};

Projected Project(const FrameCamera& camera, const CPos& p) {
    double modelView[16], projection[16];
    for (int i = 0; i < 16; ++i) {
        modelView[i] = camera.modelView[i];
        projection[i] = camera.projection[i];
    }
    Projected out{};
    // gluProject insists on a depth, but it is not kept: window depth is not linear in distance
    // under perspective, while a radius can be added to eye-space z.
    double z = 0;
    gluProject(p.x, p.y, p.z, modelView, projection, camera.viewport, &out.x, &out.y, &z);
    // The matrix is stored by columns, so its third row is at 2, 6, 10 and 14. The eye looks along
    // negative z, so a larger value is nearer.
    out.eyeZ = modelView[2] * p.x + modelView[6] * p.y + modelView[10] * p.z + modelView[14];
    return out;
}

// The outline's radius in device pixels, along the screen's x axis (the first
// row of the rotation, in model space).
double OutlineOf(const FrameCamera& camera, const Sphere& s) {
    const CPos edge(s.centre.x + camera.modelView[0] * s.radius,
                    s.centre.y + camera.modelView[4] * s.radius,
                    s.centre.z + camera.modelView[8] * s.radius);
    const Projected centre = Project(camera, s.centre);
    const Projected side = Project(camera, edge);
    return std::hypot(side.x - centre.x, side.y - centre.y);
}

bool Same(AtomRef a, AtomRef b) {
    return a.list == b.list && a.index == b.index;
}

} // namespace

AtomRef AtomAtPlace(const CLattice& lattice, int multiple, AtomRef::List list,
                    const std::array<double, 3>& fractions) {
    const CPos cell = lattice.CellToModel(fractions[0] * lattice.m_a, fractions[1] * lattice.m_b,
                                          fractions[2] * lattice.m_c);
    const CPos centre = lattice.BlockCentre(multiple);
    const double factor = lattice.NormalisationFactor(multiple);
    // Stored positions are centred and scaled, so the wanted point needs the same shift and
    // factor, for the same multiple the lattice was built with. Otherwise nothing would match.
    const CPos wanted((cell.x - centre.x) * factor, (cell.y - centre.y) * factor,
                      (cell.z - centre.z) * factor);
    const AtomList& atoms = list == AtomRef::Lattice ? lattice.m_latticeAtoms : lattice.m_siteAtoms;
    int index = 0;
    for (const CAtom* atom : atoms) {
        if (std::hypot(atom->m_pos.x - wanted.x, atom->m_pos.y - wanted.y,
                       atom->m_pos.z - wanted.z) < 1e-9)
            return {list, index};
        ++index;
    }
    // Check for -1 before passing the result to DrawnCentre, which steps through the list by this
    // index without a test.
    return {list, -1};
}

QPointF DrawnCentre(const CLatticeView& view, AtomRef atom) {
    const FrameCamera camera = view.CurrentFrame().camera;
    const AtomList& atoms =
        atom.list == AtomRef::Lattice ? view.m_lattice.m_latticeAtoms : view.m_lattice.m_siteAtoms;
    const Projected p = Project(camera, (*std::next(atoms.begin(), atom.index))->m_pos);
    const double ratio = view.devicePixelRatioF();
    // OpenGL counts y from the bottom and Qt from the top. With a viewport of height 600 at 0,
    // ratio 2 and p.y = 500, the result is (600 - 500) / 2 = 50.
    return {p.x / ratio, (camera.viewport[1] + camera.viewport[3] - p.y) / ratio};
}

double DrawnOutline(const CLatticeView& view, AtomRef atom) {
    for (const Sphere& s : DrawnSpheres(view))
        if (Same(s.atom, atom))
            return OutlineOf(view.CurrentFrame().camera, s) / view.devicePixelRatioF();
    // Zero means that the atom is not among the drawn spheres.
    return 0;
}

bool CentreInSight(const CLatticeView& view, AtomRef atom) {
    const FrameCamera camera = view.CurrentFrame().camera;
    const std::vector<Sphere> spheres = DrawnSpheres(view);
    const Sphere* target = nullptr;
    for (const Sphere& s : spheres)
        if (Same(s.atom, atom))
            target = &s;
    if (!target)
        return false;
    const Projected at = Project(camera, target->centre);
    const double spare = kSpareLogicalPixels * view.devicePixelRatioF();
    for (const Sphere& s : spheres) {
        if (Same(s.atom, atom))
            continue;
        const Projected p = Project(camera, s.centre);
        // Compares the nearest points of the two spheres. A target at -10 with radius 0.5 has its
        // front at -9.5; a sphere at -10.5 with radius 0.3 reaches -10.2 and cannot cover it.
        if (p.eyeZ + s.radius < at.eyeZ + target->radius)
            continue; // its front lies behind the target's front
        // With an outline of 20 pixels and a margin of 6, a centre 25 pixels away counts as
        // covered and one 27 away does not.
        if (std::hypot(at.x - p.x, at.y - p.y) < OutlineOf(camera, s) + spare)
            return false;
    }
    return true;
}
