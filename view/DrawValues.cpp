/*
 * Derives the radii, mesh counts and line width of a frame from its options and its lattice.
 */
#include "SceneRenderer.h"

DrawValues DeriveDrawValues(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const double shrink = frame.largeAtoms ? 1.0 : 0.6;
    DrawValues v;
    v.latticeRadius = lattice.m_latticeRadius * lattice.m_scale * shrink;
    v.siteRadius = lattice.m_siteRadius * lattice.m_scale * shrink;
    // 0.66 is 0.6 * 1.1, so the wire frame stays a tenth wider than the atom at either size.
    v.highlightRadius = lattice.m_latticeRadius * lattice.m_scale * (frame.largeAtoms ? 1.1 : 0.66);
    // Slices stay twice the stacks: 48 and 24 at quality 1, 192 and 96 at 10.
    v.slices = 16 * (frame.quality + 2);
    v.stacks = 8 * frame.quality + 16;
    v.rodRadius = (frame.multipleCells ? 0.01 : 0.02) * frame.lineScale;
    v.lineWidth = (frame.multipleCells ? 1.0f : 2.0f) * frame.pixelScale * frame.lineScale;
    return v;
}
