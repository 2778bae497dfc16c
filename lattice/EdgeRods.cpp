// The twelve cell edges of each cell as rods, sorted by axis.
#include "CellFraction.h"
#include "Lattice.h"

#include <cmath>

namespace {

using namespace cell_fraction;

constexpr double kPi = 3.141592653589793;

// One row per axis: the list it fills, the four edges' start corners, the axis
// length, and the base rotation that turns GLU's +z cylinder onto a, b or c.
struct EdgeRow {
    RodList CLattice::*list;
    CellPoint starts[4];
    double CLattice::*length;
    double baseRot[3];
};

const EdgeRow kEdgeRows[3] = {
    {&CLattice::m_edgeRodsA,
     {{Z, Z, Z}, {Z, Z, O}, {Z, O, Z}, {Z, O, O}},
     &CLattice::m_a,
     {0, 90, 0}},
    {&CLattice::m_edgeRodsB,
     {{Z, Z, Z}, {Z, Z, O}, {O, Z, Z}, {O, Z, O}},
     &CLattice::m_b,
     {270, 0, 0}},
    {&CLattice::m_edgeRodsC,
     {{Z, Z, Z}, {Z, O, Z}, {O, Z, Z}, {O, O, Z}},
     &CLattice::m_c,
     {0, 0, 0}},
};

// Rotation that turns +z onto the model direction of c. The simple angles
// (alpha - 90, 90 - beta, 0) are right only while alpha is 90 and beta or gamma
// is 90; for other cells (trigonal, triclinic) they would aim the rods past the
// far corners, so the angles come from the direction itself: Rx(x) Ry(y) (0, 0, 1)
// = (sin y, -cos y sin x, cos y cos x).
void CellRotationOfC(const CLattice& lattice, double rot[3]) {
    if (lattice.m_alpha == 90 && (lattice.m_beta == 90 || lattice.m_gamma == 90)) {
        rot[0] = lattice.m_alpha - 90;
        rot[1] = 90 - lattice.m_beta;
        rot[2] = 0;
        return;
    }
    const CPos c = lattice.CellToModel(0, 0, 1);
    const double length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    rot[0] = std::atan2(-c.y / length, c.z / length) * 180 / kPi;
    rot[1] = std::asin(c.x / length) * 180 / kPi;
    rot[2] = 0;
}

} // namespace

void CLattice::BuildEdgeRods(int multiple) {
    ClearEdgeRods();
    double cellRot[3][3] = {{0, 0, 0}, {0, 0, m_gamma - 90}, {0, 0, 0}};
    CellRotationOfC(*this, cellRot[2]);

    for (int cell = 0; cell < CellCount(multiple); ++cell) {
        const CPos offset = CellOffset(cell);
        for (int axis = 0; axis < 3; ++axis) {
            const EdgeRow& row = kEdgeRows[axis];
            for (const CellPoint& s : row.starts) {
                const CPos start = CellToModel(s.u.Of(m_a) + offset.x, s.v.Of(m_b) + offset.y,
                                               s.w.Of(m_c) + offset.z);
                (this->*row.list)
                    .Append(new CRod(start, this->*row.length, row.baseRot, cellRot[axis]));
            }
        }
    }
    for (RodList* list : {&m_edgeRodsA, &m_edgeRodsB, &m_edgeRodsC}) {
        CentreOnBlock(multiple, *list);
        Normalise(multiple, *list);
    }
}
