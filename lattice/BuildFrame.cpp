// The frame every builder shares: cell coordinates to model coordinates, the
// cell order of the block, and the centring and scaling of the result.
#include "Lattice.h"

#include <algorithm>
#include <cmath>

namespace {

double Radians(double degrees) {
    return degrees * 3.141592653589793 / 180;
}

// Offsets of the block's eight cells as multiples of (a, b, c), in cell order;
// a single cell uses the first alone.
constexpr int kCellSteps[8][3] = {
    {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1},
};

} // namespace

CLattice::~CLattice() {
    // Cleared in this order, not in the reverse order of declaration.
    m_latticeAtoms.Clear();
    ClearEdgeRods();
    m_siteAtoms.Clear();
    m_siteAxes.Clear();
    m_siteEdges.Clear();
}

void CLattice::ClearEdgeRods() {
    m_edgeRodsA.Clear();
    m_edgeRodsB.Clear();
    m_edgeRodsC.Clear();
}

CPos CLattice::CellToModel(double u, double v, double w) const {
    const double ca = std::cos(Radians(m_alpha));
    const double cb = std::cos(Radians(m_beta));
    const double sb = std::sin(Radians(m_beta));
    const double cg = std::cos(Radians(m_gamma));
    const double sg = std::sin(Radians(m_gamma));
    const double r = (ca - cb * cg) / sg;
    // The absolute value keeps a radicand that rounding pushed below zero real.
    return CPos(u + v * cg + w * cb, v * sg + w * r, w * std::sqrt(std::fabs(sb * sb - r * r)));
}

CPos CLattice::CellOffset(int cell) const {
    const int* step = kCellSteps[cell];
    return CPos(step[0] * m_a, step[1] * m_b, step[2] * m_c);
}

CPos CLattice::BlockCentre(int multiple) const {
    return multiple ? CellToModel(m_a, m_b, m_c) : CellToModel(m_a / 2, m_b / 2, m_c / 2);
}

double CLattice::NormalisationFactor(int multiple) const {
    const double longest = std::max({m_a, m_b, m_c});
    const double parts = multiple ? 3 : 2;
    // Near the top of the double range parts * longest overflows, and a factor of 0
    // would put every point at the origin; there the division takes two steps.
    const double product = parts * longest;
    return std::isfinite(product) ? 1 / product : 1 / parts / longest;
}
