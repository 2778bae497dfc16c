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

LatticeDescription DescriptionOf(const CLattice& lattice) {
    LatticeDescription d;
    d.name = lattice.m_name;
    d.formula = lattice.m_formula;
    d.latticeLabel = lattice.m_latticeLabel;
    d.siteLabel = lattice.m_siteLabel;
    d.mineral = lattice.m_mineral;
    d.structure = lattice.m_structure;
    d.imageFile = lattice.m_imageFile;
    d.caption = lattice.m_caption;
    d.system = lattice.m_system;
    d.centering = lattice.m_centering;
    d.siteType = lattice.m_siteType;
    d.siteFill = lattice.m_siteFill;
    d.latticeRadius = lattice.m_latticeRadius;
    d.siteRadius = lattice.m_siteRadius;
    d.a = lattice.m_a;
    d.b = lattice.m_b;
    d.c = lattice.m_c;
    d.alpha = lattice.m_alpha;
    d.beta = lattice.m_beta;
    d.gamma = lattice.m_gamma;
    return d;
}
