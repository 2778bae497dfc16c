#include "LatticeView.h"
#include "SceneRenderer.h"

DrawValues DeriveDrawValues(const CLatticeView& view) {
    const CLattice& lattice = view.m_lattice;
    const double shrink = view.m_largeAtoms ? 1.0 : 0.6;
    DrawValues v;
    v.latticeRadius = lattice.m_latticeRadius * lattice.m_scale * shrink;
    v.siteRadius = lattice.m_siteRadius * lattice.m_scale * shrink;
    v.highlightRadius =
        lattice.m_latticeRadius * lattice.m_scale * (view.m_largeAtoms ? 1.1 : 0.66);
    v.slices = 16 * (view.m_quality + 2);
    v.stacks = 8 * view.m_quality + 16;
    v.rodRadius = view.m_multipleCells ? 0.01 : 0.02;
    v.lineWidth = view.m_multipleCells ? 1.0f : 2.0f;
    return v;
}
