// Marks the lattice-point atoms of the close packings that lie in a chosen layer
// of a close-packed plane family.
//
// Membership is by distance from a reference corner: each layer lists the
// distances (model units, after centring and scaling) of its atoms from that
// corner. The numbers fit the close-packed cells on offer: cubic with a = b = c,
// hexagonal with a = b and c = 1.25 a.
#include "CellFraction.h"
#include "Lattice.h"
#include "LatticeCodes.h"

#include <cmath>

namespace {

using namespace cell_fraction;

constexpr double kTolerance = 0.01;

using LayerDistances = double[4]; // repeated values stand as they are

constexpr LayerDistances kCubicCell[] = {
    {0.0, 0.0, 0.0, 0.0},
    {0.353553, 0.5, 0.5, 0.5},
    {0.612372, 0.707107, 0.707107, 0.707107},
    {0.866025, 0.866025, 0.866025, 0.866025},
};
constexpr LayerDistances kCubicBlock[] = {
    {0.0, 0.0, 0.0, 0.0},
    {0.235702, 0.333333, 0.333333, 0.333333},
    {0.408248, 0.471405, 0.527046, 0.666667},
    {0.57735, 0.62361, 0.707107, 0.745356},
    {0.781736, 0.816497, 0.849837, 0.942809},
    {0.971825, 1.0, 1.0, 1.0},
    {1.154701, 1.154701, 1.154701, 1.154701},
};
constexpr LayerDistances kHexagonalCell[] = {
    {0.0, 0.4, 0.4, 0.4},
    {0.340343, 0.340343, 0.340343, 0.340343},
    {0.5, 0.640312, 0.640312, 0.640312},
};
constexpr LayerDistances kHexagonalBlock[] = {
    {0.0, 0.266667, 0.46188, 0.533333},      {0.226895, 0.440118, 0.226895, 0.350132},
    {0.333333, 0.426875, 0.5696, 0.628932},  {0.523167, 0.587209, 0.644923, 0.644923},
    {0.666667, 0.718022, 0.811035, 0.85375},
};

struct DistanceTable {
    const LayerDistances* layers;
    int count;
};

template <int N> constexpr DistanceTable TableOf(const LayerDistances (&layers)[N]) {
    return {layers, N};
}

// Reference corners of the four cubic families as multiples of (m a, m b, m c),
// m = 2 for the block; each family's layers stand perpendicular to the diagonal
// from its corner. The basal planes use the first corner.
constexpr CellPoint kFamilyCorners[4] = {{Z, Z, Z}, {Z, Z, O}, {O, Z, O}, {O, Z, Z}};

} // namespace

void CLattice::MarkPlanes(int multiple, const int shown[4], const int layer[4]) {
    for (CAtom* atom : m_latticeAtoms) {
        atom->m_plane = 0;
        atom->m_planeLayer = 0;
    }
    if (!shown[0] && !shown[1] && !shown[2] && !shown[3])
        return;
    if (m_system == LatticeSystem::Cubic) {
        for (int family = 1; family <= 4; ++family)
            if (shown[family - 1])
                MarkCubicPlane(multiple, family, layer[family - 1]);
    } else if (shown[0]) {
        MarkBasalPlane(multiple, layer[0]); // one family: the other switches do nothing
    }
}

void CLattice::MarkCubicPlane(int multiple, int family, int layer) {
    const CellPoint& c = kFamilyCorners[family - 1];
    const int m = multiple ? 2 : 1;
    MarkLayer(multiple, family, layer, CPos(c.u.Of(m * m_a), c.v.Of(m * m_b), c.w.Of(m * m_c)),
              true);
}

void CLattice::MarkBasalPlane(int multiple, int layer) {
    MarkLayer(multiple, 1, layer, CPos(0, 0, 0), false);
}

void CLattice::MarkLayer(int multiple, int family, int layer, const CPos& corner, bool cubic) {
    const DistanceTable table =
        cubic ? (multiple ? TableOf(kCubicBlock) : TableOf(kCubicCell))
              : (multiple ? TableOf(kHexagonalBlock) : TableOf(kHexagonalCell));
    // A layer kept from the other block size may lie beyond the table: it marks nothing.
    if (layer < 1 || layer > table.count)
        return;
    const LayerDistances& distances = table.layers[layer - 1];

    // The corner in the atoms' own coordinates, centred and scaled as they are.
    CPos p = CellToModel(corner.x, corner.y, corner.z);
    frame_detail::Shift(p, BlockCentre(multiple));
    frame_detail::Scale(p, NormalisationFactor(multiple));

    for (CAtom* atom : m_latticeAtoms) {
        const double dx = atom->m_pos.x - p.x, dy = atom->m_pos.y - p.y, dz = atom->m_pos.z - p.z;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        for (double t : distances) {
            if (std::fabs(d - t) < kTolerance) {
                atom->m_plane = atom->m_plane ? 5 : family;
                atom->m_planeLayer = layer;
                break;
            }
        }
    }
}
