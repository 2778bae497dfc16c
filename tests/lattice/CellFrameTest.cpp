// Cell coordinates to model coordinates, and the centring and scaling that every
// builder ends with.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// After the two integers come the lengths a, b, c and then the angles alpha, beta, gamma in
// degrees.
const TestCell kHexagonal = {"Hexagonal", 4, 1, 1.0, 1.0, 1.25, 90, 90, 120};
const TestCell kTrigonal = {"Trigonal", 5, 1, 1.0, 1.0, 1.0, 60, 60, 60};
const TestCell kMonoclinic = {"Monoclinic", 6, 1, 1.25, 1.0, 1.5, 90, 60, 90};

// cellPoint is measured in lengths along the cell's axes, not in fractions of them: the monoclinic
// row reaches the end of c with 1.5.
struct CellToModelCase {
    const char* name;
    TestCell cell;
    CPos cellPoint;
    CPos expected;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the row's
// raw bytes.
void PrintTo(const CellToModelCase& row, std::ostream* out) {
    *out << row.name;
}

class CellToModelTest : public testing::TestWithParam<CellToModelCase> {};

TEST_P(CellToModelTest, MapsCellPointToModel) {
    const auto& p = GetParam();
    CLattice lattice;
    Build(lattice, p.cell, 0);
    // The result is neither centred nor scaled: the unit cube's far corner stays (1, 1, 1),
    // although Build has set a scale of 1/2.
    const CPos got = lattice.CellToModel(p.cellPoint.x, p.cellPoint.y, p.cellPoint.z);
    EXPECT_TRUE(Near(got, p.expected, 1e-12)) << got << " expected " << p.expected;
}

// The expected points put a along x and b in the xy plane. Hexagonal b is (cos 120, sin 120, 0).
// Monoclinic c, 1.5 long at 60 degrees to a, has x = 1.5 * 0.5 = 0.75 and z = 1.5 * 0.866 = 1.299.
// Trigonal c has x = 0.5, y = (0.5 - 0.25) / 0.866 = 0.2887, and z makes up the unit length.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CellToModelTest,
    testing::Values(
        CellToModelCase{"CubicFarCorner", kUnitCubic, {1, 1, 1}, {1, 1, 1}},
        CellToModelCase{"HexagonalB", kHexagonal, {0, 1, 0}, {-0.5, 0.8660254037844386, 0}},
        CellToModelCase{
            "TrigonalC", kTrigonal, {0, 0, 1}, {0.5, 0.28867513459481287, 0.816496580927726}},
        CellToModelCase{"MonoclinicC", kMonoclinic, {0, 0, 1.5}, {0.75, 0, 1.299038105676658}}),
    RowNamed());

// The angle between p and q as seen from the origin. Neither may be the origin itself, or the
// division gives NaN.
double AngleDegrees(const CPos& p, const CPos& q) {
    const double dot = p.x * q.x + p.y * q.y + p.z * q.z;
    return std::acos(dot / (Distance(p, CPos()) * Distance(q, CPos()))) * 180 / 3.141592653589793;
}

class BravaisCellTest : public testing::TestWithParam<TestCell> {};

// The model axes have the cell's lengths and make the cell's angles.
TEST_P(BravaisCellTest, ModelAxesKeepTheCellMetric) {
    const TestCell& cell = GetParam();
    CLattice lattice;
    Build(lattice, cell, 0);
    const CPos a = lattice.CellToModel(cell.a, 0, 0);
    const CPos b = lattice.CellToModel(0, cell.b, 0);
    const CPos c = lattice.CellToModel(0, 0, cell.c);
    EXPECT_NEAR(Distance(a, CPos()), cell.a, 1e-12);
    EXPECT_NEAR(Distance(b, CPos()), cell.b, 1e-12);
    EXPECT_NEAR(Distance(c, CPos()), cell.c, 1e-12);
    // alpha lies between b and c, beta between a and c, gamma between a and b. The tolerance is
    // wider than for the lengths because acos and the change to degrees enlarge rounding errors.
    EXPECT_NEAR(AngleDegrees(b, c), cell.alpha, 1e-9);
    EXPECT_NEAR(AngleDegrees(a, c), cell.beta, 1e-9);
    EXPECT_NEAR(AngleDegrees(a, b), cell.gamma, 1e-9);
}

// Centred on the origin: the lattice points are symmetric through it, and the
// longest axis is 1/2 long for one cell, the longest block edge 2/3.
TEST_P(BravaisCellTest, FrameCentresAndScales) {
    const TestCell& cell = GetParam();
    const double longest = std::max({cell.a, cell.b, cell.c});
    for (int multiple : {0, 1}) {
        SCOPED_TRACE(multiple ? "block" : "one cell");
        CLattice lattice;
        Build(lattice, cell, multiple);
        const std::vector<CPos> points = Positions(lattice.m_latticeAtoms);
        for (const CPos& p : points) {
            // A lattice maps onto itself through the middle of its cell, so every point finds its
            // partner only if that middle was moved to the origin.
            const bool mirrored = std::any_of(points.begin(), points.end(), [&](const CPos& q) {
                return Near(q, CPos(-p.x, -p.y, -p.z), 1e-12);
            });
            EXPECT_TRUE(mirrored) << p;
        }
        // A block's edge is two axes long, so 1 / (3 * longest) makes it 2/3.
        const double f = multiple ? 1 / (3 * longest) : 1 / (2 * longest);
        EXPECT_DOUBLE_EQ(lattice.m_scale, f);
        double longestRod = 0;
        for (const RodList* rods :
             {&lattice.m_edgeRodsA, &lattice.m_edgeRodsB, &lattice.m_edgeRodsC})
            for (const CRod* rod : *rods)
                longestRod = std::max(longestRod, rod->m_length);
        EXPECT_NEAR(longestRod * (multiple ? 2 : 1), multiple ? 2.0 / 3 : 0.5, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Bravais, BravaisCellTest, testing::ValuesIn(kBravaisCells), RowNamed());

TEST(CellFrameTest, UnitCubeCornersAndScale) {
    for (int multiple : {0, 1}) {
        CLattice lattice;
        Build(lattice, kUnitCubic, multiple);
        // Half the scaled edge: 0.5 * 1/2 = 0.25 for one cell, 1 * 1/3 for the block, whose edge
        // is 2 before scaling.
        const double corner = multiple ? 1.0 / 3 : 0.25;
        EXPECT_DOUBLE_EQ(lattice.m_scale, multiple ? 1.0 / 3 : 0.5);
        // The centre is given in unscaled model units, even after Build has scaled the atoms.
        EXPECT_TRUE(
            Near(lattice.BlockCentre(multiple), multiple ? CPos(1, 1, 1) : CPos(0.5, 0.5, 0.5)));
        // This depends on the builder's order: the atom at the cell's origin must be at the head
        // of the list.
        EXPECT_TRUE(Near(lattice.m_latticeAtoms.GetHead()->m_pos, CPos(-corner, -corner, -corner)));
        for (const CAtom* atom : lattice.m_latticeAtoms)
            for (double x : {atom->m_pos.x, atom->m_pos.y, atom->m_pos.z})
                EXPECT_LE(std::fabs(x), corner + 1e-15);
    }
}

TEST(CellFrameTest, HexagonalNormalisationFactor) {
    CLattice lattice;
    Build(lattice, kHexagonal, 0);
    // The argument decides, not the multiple that Build was given. The longest axis is c = 1.25,
    // so one cell gives 1 / (2 * 1.25) and a block 1 / (3 * 1.25).
    EXPECT_DOUBLE_EQ(lattice.NormalisationFactor(0), 1 / 2.5);
    EXPECT_DOUBLE_EQ(lattice.NormalisationFactor(1), 1 / 3.75);
    EXPECT_DOUBLE_EQ(lattice.m_scale, 1 / 2.5);
}

} // namespace
