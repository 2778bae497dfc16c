#pragma once

#include <string>

class CLattice;

// The twenty values that describe a structure, in the order the view's
// SetLattice takes them (texts, codes, radii in angstrom, axes in angstrom,
// angles in degrees).
struct LatticeDescription {
    std::wstring name;
    std::wstring formula;
    std::wstring latticeLabel;
    std::wstring siteLabel;
    std::wstring mineral;
    std::wstring structure;
    std::wstring imageFile;
    std::wstring caption;
    int system = 0;
    int centering = 0;
    int siteType = 0;
    int siteFill = 0;
    double latticeRadius = 0.0;
    double siteRadius = 0.0;
    double a = 0.0, b = 0.0, c = 0.0;
    double alpha = 0.0, beta = 0.0, gamma = 0.0;
};

// Writes the description into the lattice and runs the five builders in their
// fixed order; plane marks are left for the caller (every atom comes out unmarked).
void BuildLattice(CLattice& lattice, const LatticeDescription& description, int multiple);

// The description that the lattice was last built from, read back as a copy, so
// that building the same structure again (with other site codes, or the block)
// never reads fields that the build is writing.
LatticeDescription DescriptionOf(const CLattice& lattice);
