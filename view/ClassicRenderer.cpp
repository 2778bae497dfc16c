#include "ClassicRenderer.h"

#include "RenderSteps.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Lattice atoms of one pass: plane 0 takes every atom on no layer, whatever its
// family mark; planes 1 to 5 take the marked atoms of that family. An atom on the
// Miller plane's layer is in none of them: the Miller pass takes it, whatever its
// close-packed marks.
void DrawLatticeAtoms(const CLattice& lattice, int plane, const DrawValues& v) {
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        const bool inPass = plane == 0 ? atom->m_planeLayer == 0
                                       : atom->m_plane == plane && atom->m_planeLayer != 0;
        if (inPass && !atom->m_onMillerPlane)
            atom->Draw(GLU_FILL, v.slices, v.stacks, v.latticeRadius);
    }
}

void DrawMillerAtoms(const AtomList& atoms, double radius, const DrawValues& v) {
    for (const CAtom* atom : atoms)
        if (atom->m_onMillerPlane)
            atom->Draw(GLU_FILL, v.slices, v.stacks, radius);
}

void DrawRods(const RodList& rods, const DrawValues& v) {
    for (const CRod* rod : rods)
        rod->Draw(v.rodRadius, v.slices);
}

} // namespace

void CClassicRenderer::DrawScene(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const DrawValues v = DeriveDrawValues(frame);
    BeginFrame(frame);

    UseMaterial(frame.materials[kLatticeAtomMaterial]);
    DrawLatticeAtoms(lattice, 0, v);

    UseMaterial(frame.materials[kSiteAtomMaterial]);
    if (frame.showHighlight && !lattice.m_latticeAtoms.IsEmpty()) {
        // A wire frame around the atom at the origin corner of the first cell.
        glLineWidth(v.lineWidth);
        lattice.m_latticeAtoms.GetHead()->Draw(GLU_LINE, 20, 10, v.highlightRadius);
    }
    if (lattice.m_siteType != 0)
        for (const CAtom* atom : lattice.m_siteAtoms)
            if (!atom->m_onMillerPlane)
                atom->Draw(GLU_FILL, v.slices, v.stacks, v.siteRadius);

    // Planes 1 to 3 share their materials with the rods along a, b and c.
    const RodList* rods[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC};
    for (int plane = 1; plane <= 5; ++plane) {
        UseMaterial(frame.materials[kPlane1Material + plane - 1]);
        DrawLatticeAtoms(lattice, plane, v);
        if (plane <= 3 && frame.showRods)
            DrawRods(*rods[plane - 1], v);
    }

    UseMaterial(frame.materials[kMillerPlaneMaterial]);
    DrawMillerAtoms(lattice.m_latticeAtoms, v.latticeRadius, v);
    if (lattice.m_siteType != 0)
        DrawMillerAtoms(lattice.m_siteAtoms, v.siteRadius, v);

    DrawSiteLines(frame, v);
    DrawMillerPlane(frame, v);
}
