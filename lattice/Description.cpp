#include "Description.h"

#include "Lattice.h"

void BuildLattice(CLattice& lattice, const LatticeDescription& d, int multiple) {
    lattice.m_name = d.name;
    lattice.m_formula = d.formula;
    lattice.m_latticeLabel = d.latticeLabel;
    lattice.m_siteLabel = d.siteLabel;
    lattice.m_mineral = d.mineral;
    lattice.m_structure = d.structure;
    lattice.m_imageFile = d.imageFile;
    lattice.m_caption = d.caption;
    lattice.m_latticeRadius = d.latticeRadius;
    lattice.m_siteRadius = d.siteRadius;
    lattice.m_a = d.a;
    lattice.m_b = d.b;
    lattice.m_c = d.c;
    lattice.m_alpha = d.alpha;
    lattice.m_beta = d.beta;
    lattice.m_gamma = d.gamma;
    // The lattice-point builder multiplies the scale by its factor, so it starts at 1.
    lattice.m_scale = 1.0;
    // Order matters: the first stores the system that the later ones read, the third
    // stores the site codes that the two line builders read.
    lattice.BuildLatticePoints(d.system, d.centering, multiple);
    lattice.BuildEdgeRods(multiple);
    lattice.BuildSiteAtoms(d.siteType, d.siteFill, multiple);
    lattice.BuildSiteAxes(multiple);
    lattice.BuildSiteEdges(multiple);
}
