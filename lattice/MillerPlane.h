#pragma once

#include "Pos.h"

#include <vector>

class CLattice;

// A family of lattice planes by its Miller indices in the three-index form; for
// hexagonal cells the fourth index i = -(h + k) is implied.
struct MillerIndices {
    int h = 1, k = 0, l = 0;
};
constexpr int kMillerIndexLimit = 6;
bool IsValidMiller(const MillerIndices& m); // each in -6..6, not all zero

// Layers are the planes h x + k y + l z = n s (x, y, z fractions of the conventional
// cell) that hold lattice points: s is the smallest step between lattice points
// along the normal, so a centring can halve it and common factors of the indices
// multiply it. Layer 0 runs through the corner at fraction (0, 0, 0): for the block
// the corner of its first cell, from which the block's fractions run 0..2.
// The close packing's interior point is no lattice translation: it is marked where
// it lies on a layer but does not set the step.
struct MillerFamily {
    double spacing = 0.0;      // d(hkl) in angstrom: 1 / |h a* + k b* + l c*|
    double layerSpacing = 0.0; // angstrom between neighbouring layers that hold lattice points
    // The layers that meet the cell or block (layer 0 through the origin lattice point).
    int firstLayer = 0, lastLayer = 0;
};
// Invalid indices or a cell without volume give spacings of 0 and no layers
// (lastLayer < firstLayer).
MillerFamily MillerFamilyOf(const CLattice& lattice, const MillerIndices& m, int multiple);

// Layer n clipped to the cell or block (multiple non-zero: the block), in model coordinates
// (centred and normalised as the scene lists are), ordered around the polygon; fewer than
// three points where the plane only touches an edge or corner. The order runs anticlockwise
// seen from the side that MillerNormal points to. Empty for a layer that misses the cell.
std::vector<CPos> MillerPolygon(const CLattice& lattice, const MillerIndices& m, int multiple,
                                int layer);

// Unit normal of the family in model coordinates, pointing towards increasing layers;
// the zero vector where MillerFamilyOf has no layers.
CPos MillerNormal(const CLattice& lattice, const MillerIndices& m);

// Sets CAtom::m_onMillerPlane on every atom (lattice-point atoms and site atoms) that lies on layer
// n within a small tolerance, clears it on all others; returns the number of distinct lattice
// points on the layer within the shown cell or block (coincident atoms of neighbouring cells
// counted once).
int MarkMillerPlane(CLattice& lattice, const MillerIndices& m, int multiple, int layer);
void ClearMillerMarks(CLattice& lattice);
