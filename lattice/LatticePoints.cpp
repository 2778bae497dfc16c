// Lattice points of one cell, or of each cell of the block, by centering.
#include "CellFraction.h"
#include "Lattice.h"
#include "LatticeCodes.h"

namespace {

using namespace cell_fraction;

// Each table runs in increasing order of the a fraction, then b, then c.
constexpr CellPoint kPrimitive[] = {
    {Z, Z, Z}, {Z, Z, O}, {Z, O, Z}, {Z, O, O}, {O, Z, Z}, {O, Z, O}, {O, O, Z}, {O, O, O},
};
constexpr CellPoint kBodyCentered[] = {
    {Z, Z, Z}, {Z, Z, O}, {Z, O, Z}, {Z, O, O}, {H, H, H},
    {O, Z, Z}, {O, Z, O}, {O, O, Z}, {O, O, O},
};
// In the hexagonal system the body point is the interior point of the close packing.
constexpr CellPoint kHexagonalClosePacked[] = {
    {Z, Z, Z}, {Z, Z, O}, {Z, O, Z}, {Z, O, O}, {T1, T2, H},
    {O, Z, Z}, {O, Z, O}, {O, O, Z}, {O, O, O},
};
// The two extra points centre the faces spanned by b and c.
constexpr CellPoint kEndCentered[] = {
    {Z, Z, Z}, {Z, Z, O}, {Z, H, H}, {Z, O, Z}, {Z, O, O},
    {O, Z, Z}, {O, Z, O}, {O, H, H}, {O, O, Z}, {O, O, O},
};
constexpr CellPoint kFaceCentered[] = {
    {Z, Z, Z}, {Z, Z, O}, {Z, H, H}, {Z, O, Z}, {Z, O, O}, {H, Z, H}, {H, H, Z},
    {H, H, O}, {H, O, H}, {O, Z, Z}, {O, Z, O}, {O, H, H}, {O, O, Z}, {O, O, O},
};

struct PointTable {
    const CellPoint* points;
    int count;
};

template <int N> constexpr PointTable TableOf(const CellPoint (&points)[N]) {
    return {points, N};
}

PointTable PointsFor(int system, int centering) {
    switch (centering) {
    case Centering::Primitive:
        return TableOf(kPrimitive);
    case Centering::BodyCentered:
        return system == LatticeSystem::Hexagonal ? TableOf(kHexagonalClosePacked)
                                                  : TableOf(kBodyCentered);
    case Centering::EndCentered:
        return TableOf(kEndCentered);
    case Centering::FaceCentered:
        return TableOf(kFaceCentered);
    default:
        return {nullptr, 0};
    }
}

} // namespace

void CLattice::BuildLatticePoints(int system, int centering, int multiple) {
    ClearLatticeAtoms();
    m_system = system;
    m_centering = centering;
    if (system == LatticeSystem::None || centering == Centering::None)
        return; // nothing to centre, and the scale stays as it is

    const PointTable table = PointsFor(system, centering);
    for (int cell = 0; cell < CellCount(multiple); ++cell) {
        const CPos offset = CellOffset(cell);
        for (int i = 0; i < table.count; ++i) {
            const CellPoint& p = table.points[i];
            m_latticeAtoms.Append(new CAtom(CellToModel(
                p.u.Of(m_a) + offset.x, p.v.Of(m_b) + offset.y, p.w.Of(m_c) + offset.z)));
        }
    }
    CentreOnBlock(multiple, m_latticeAtoms);
    m_scale *= NormalisationFactor(multiple);
    Normalise(multiple, m_latticeAtoms);
}
