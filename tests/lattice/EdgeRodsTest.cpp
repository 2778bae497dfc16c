// The cell-edge rods: where they start, how long they are, and where their
// rotation angles point them.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

// Right-handed rotations by degrees about x, y and z.
CPos RotX(const CPos& p, double deg) {
    const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return CPos(p.x, c * p.y - s * p.z, s * p.y + c * p.z);
}
CPos RotY(const CPos& p, double deg) {
    const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return CPos(c * p.x + s * p.z, p.y, -s * p.x + c * p.z);
}
CPos RotZ(const CPos& p, double deg) {
    const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return CPos(c * p.x - s * p.y, s * p.x + c * p.y, p.z);
}

// GLU's cylinder runs along +z; the rod turns it by the cell rotation after the base one.
CPos Direction(const CRod& rod) {
    // The angles are degrees stored in x, y, z order but applied z first and x last, and the order
    // matters because rotations do not commute. Base angles (0, 90, 0) take +z to +x, the a axis;
    // (270, 0, 0) take it to (0, -sin 270, cos 270) = +y.
    CPos d(0, 0, 1);
    d = RotZ(d, rod.m_baseRot[2]);
    d = RotY(d, rod.m_baseRot[1]);
    d = RotX(d, rod.m_baseRot[0]);
    d = RotZ(d, rod.m_cellRot[2]);
    d = RotY(d, rod.m_cellRot[1]);
    d = RotX(d, rod.m_cellRot[0]);
    return d;
}

CPos FarEnd(const CRod& rod) {
    const CPos d = Direction(rod);
    return CPos(rod.m_pos.x + rod.m_length * d.x, rod.m_pos.y + rod.m_length * d.y,
                rod.m_pos.z + rod.m_length * d.z);
}

CPos Unit(const CPos& p) {
    // The distance to CPos(), the origin, is the vector's length. It must not be zero, since the
    // components are divided by it.
    const double n = Distance(p, CPos());
    return CPos(p.x / n, p.y / n, p.z / n);
}

bool OnLatticePoint(const CLattice& lattice, const CPos& p) {
    // Rods and atoms are compared in the same scene frame, so neither needs unframing. The
    // tolerance leaves room for rounding in the trigonometry of FarEnd.
    for (const CAtom* atom : lattice.m_latticeAtoms)
        if (Near(atom->m_pos, p, 1e-9))
            return true;
    return false;
}

class EdgeRodsBravaisTest : public testing::TestWithParam<TestCell> {};

// Every edge runs from a lattice point to a lattice point along its own axis,
// also in the oblique trigonal and triclinic cells.
TEST_P(EdgeRodsBravaisTest, EveryRodJoinsTwoLatticePointsAlongItsAxis) {
    const TestCell& cell = GetParam();
    for (int multiple : {0, 1}) {
        SCOPED_TRACE(multiple ? "block" : "one cell");
        CLattice lattice;
        Build(lattice, cell, multiple);
        // These are directions in model space, yet they can be compared with scene rods because
        // the frame just shifts and scales uniformly, which turns nothing.
        const CPos axes[3] = {Unit(lattice.CellToModel(1, 0, 0)),
                              Unit(lattice.CellToModel(0, 1, 0)),
                              Unit(lattice.CellToModel(0, 0, 1))};
        const double lengths[3] = {cell.a, cell.b, cell.c};
        const RodList* lists[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB,
                                   &lattice.m_edgeRodsC};
        for (int axis = 0; axis < 3; ++axis) {
            // A cell has four parallel edges along each axis. The block has eight cells and keeps
            // shared edges once per cell, hence 8 * 4 = 32 rods. The assertion stops the test here
            // if a list has the wrong length.
            ASSERT_EQ(lists[axis]->GetCount(), multiple ? 32u : 4u);
            for (const CRod* rod : *lists[axis]) {
                EXPECT_TRUE(OnLatticePoint(lattice, rod->m_pos))
                    << "axis " << axis << " start " << rod->m_pos;
                EXPECT_TRUE(OnLatticePoint(lattice, FarEnd(*rod)))
                    << "axis " << axis << " end " << FarEnd(*rod);
                EXPECT_TRUE(Near(Direction(*rod), axes[axis], 1e-12)) << "axis " << axis;
                // Rod lengths are in scene units, so the cell edge has to be multiplied by the
                // scale that the build chose.
                EXPECT_DOUBLE_EQ(rod->m_length, lengths[axis] * lattice.m_scale);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bravais, EdgeRodsBravaisTest, testing::ValuesIn(kBravaisCells),
                         RowNamed());

// Expected angles are degrees about x, y and z, in the order the rods store them.
void ExpectAngles(const double got[3], double x, double y, double z) {
    EXPECT_NEAR(got[0], x, 1e-12);
    EXPECT_NEAR(got[1], y, 1e-12);
    EXPECT_NEAR(got[2], z, 1e-12);
}

TEST(EdgeRodsTest, UnitCubeFirstRodOfEachAxis) {
    CLattice lattice;
    Build(lattice, kUnitCubic, 0);
    const CRod& a = *lattice.m_edgeRodsA.GetHead();
    // The unit cube has its centre at 0.5 and a scale of 0.5, so corner 0 lands at (0 - 0.5) * 0.5
    // = -0.25 and an edge of 1 becomes a rod of 0.5.
    EXPECT_TRUE(Near(a.m_pos, CPos(-0.25, -0.25, -0.25)));
    EXPECT_EQ(a.m_length, 0.5);
    ExpectAngles(a.m_baseRot, 0, 90, 0);
    ExpectAngles(a.m_cellRot, 0, 0, 0);
    ExpectAngles(lattice.m_edgeRodsB.GetHead()->m_baseRot, 270, 0, 0);
    ExpectAngles(lattice.m_edgeRodsB.GetHead()->m_cellRot, 0, 0, 0);
    ExpectAngles(lattice.m_edgeRodsC.GetHead()->m_cellRot, 0, 0, 0);
}

// Start corners per list, as fractions of a, b, c, in order; the block repeats
// them cell by cell.
TEST(EdgeRodsTest, StartCornersInTableAndCellOrder) {
    // Three different edge lengths make a swapped axis show up as a wrong position.
    const TestCell orthorhombic = {"Orthorhombic", 3, 1, 1.25, 1.0, 1.5, 90, 90, 90};
    const std::vector<CPos> starts[3] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}},
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}},
    };
    CLattice lattice;
    Build(lattice, orthorhombic, 1);
    const RodList* lists[3] = {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC};
    for (int axis = 0; axis < 3; ++axis) {
        int i = 0;
        for (const CRod* rod : *lists[axis]) {
            // Four rods belong to each cell, and the bits of k give the cell's offset: bit 2 along
            // a, bit 1 along b, bit 0 along c. For axis 0, rod 22 gives k = 5 and corner 2, so (1,
            // 0, 1) + (0, 1, 0) = (1, 1, 1), which is (1.25, 1, 1.5) in lengths.
            const int k = i / 4;
            const CPos& f = starts[axis][i % 4];
            const CPos expected(((k >> 2) & 1) + f.x, ((k >> 1) & 1) + f.y, (k & 1) + f.z);
            EXPECT_TRUE(Near(Unframed(lattice, 1, rod->m_pos),
                             CPos(expected.x * 1.25, expected.y * 1.0, expected.z * 1.5), 1e-12))
                << "axis " << axis << " rod " << i;
            ++i;
        }
    }
}

TEST(EdgeRodsTest, HexagonalBRodsTurnByGammaMinus90) {
    CLattice lattice;
    // Row 9 is the primitive hexagonal cell with gamma 120. The base turn points the rod along +y,
    // and 120 - 90 = 30 degrees about z takes it to (-sin 30, cos 30, 0) = (-0.5, 0.866, 0).
    Build(lattice, kBravaisCells[9], 0);
    const CRod& b = *lattice.m_edgeRodsB.GetHead();
    ExpectAngles(b.m_cellRot, 0, 0, 30);
    EXPECT_TRUE(Near(Direction(b), CPos(-0.5, 0.8660254037844386, 0), 1e-12));
    ExpectAngles(lattice.m_edgeRodsC.GetHead()->m_cellRot, 0, 0, 0);
    EXPECT_TRUE(Near(Direction(*lattice.m_edgeRodsC.GetHead()), CPos(0, 0, 1), 1e-12));
}

TEST(EdgeRodsTest, MonoclinicCRodsKeepTheSimpleAngles) {
    CLattice lattice;
    // Row 11 is the primitive monoclinic cell with beta 60. A turn of 90 - 60 = 30 degrees about y
    // takes +z to (sin 30, 0, cos 30).
    Build(lattice, kBravaisCells[11], 0);
    const CRod& c = *lattice.m_edgeRodsC.GetHead();
    ExpectAngles(c.m_cellRot, 0, 30, 0);
    EXPECT_TRUE(Near(Direction(c), CPos(0.5, 0, 0.8660254037844386), 1e-12));
}

// With alpha other than 90 the angles come from the model direction of c.
TEST(EdgeRodsTest, TrigonalCRodsPointAlongC) {
    CLattice lattice;
    Build(lattice, kBravaisCells[10], 0);
    const CRod& c = *lattice.m_edgeRodsC.GetHead();
    // With all three angles at 60, c has x = cos 60 = 0.5, y = (0.5 - 0.5 * 0.5) / sin 60 =
    // 0.2887, and z = 0.8165 is what remains of unit length.
    EXPECT_TRUE(Near(Direction(c), CPos(0.5, 0.28867513459481287, 0.816496580927726), 1e-12))
        << Direction(c);
    // Turns about y and x are enough to aim +z in any direction, so the z angle is expected to be
    // exactly zero.
    EXPECT_EQ(c.m_cellRot[2], 0);
}

} // namespace
