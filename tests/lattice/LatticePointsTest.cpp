// The lattice-point atoms: the point table of each centering, in order.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

namespace {

const TestCell kOrthorhombic = {"Orthorhombic", 3, 1, 1.25, 1.0, 1.5, 90, 90, 90};

// The cell is taken by value, so the shared constants keep their own centering.
TestCell WithCentering(TestCell cell, int centering) {
    cell.centering = centering;
    return cell;
}

// Fractions of a, b, c of every point, in the order the atoms must appear.
struct CenteringCase {
    const char* name;
    int centering;
    std::vector<CPos> fractions;
};

void PrintTo(const CenteringCase& row, std::ostream* out) {
    *out << row.name;
}

class CenteringTest : public testing::TestWithParam<CenteringCase> {};

// An orthorhombic cell has three different axes, so a point on the wrong axis shows.
TEST_P(CenteringTest, PointsInTableOrderForOneCellAndEachBlockCell) {
    const auto& p = GetParam();
    const TestCell cell = WithCentering(kOrthorhombic, p.centering);
    for (int multiple : {0, 1}) {
        SCOPED_TRACE(multiple ? "block" : "one cell");
        CLattice lattice;
        Build(lattice, cell, multiple);
        const std::vector<CPos> atoms = Positions(lattice.m_latticeAtoms);
        const int cells = multiple ? 8 : 1;
        // This must be an assertion that ends the test, because the loops below index atoms by the
        // expected count.
        ASSERT_EQ(atoms.size(), p.fractions.size() * cells);
        // Cell order of the block: c varies fastest, then b, then a.
        for (int k = 0; k < cells; ++k) {
            // The bits of k are the cell's offsets along a, b and c: k = 6 is binary 110 and gives
            // (1, 1, 0).
            const CPos shift((k >> 2) & 1, (k >> 1) & 1, k & 1);
            for (std::size_t i = 0; i < p.fractions.size(); ++i) {
                const CPos& f = p.fractions[i];
                // CellToModel takes lengths along the axes, not fractions. Point (0, 0.5, 0.5) in
                // cell 5, offset (1, 0, 1), becomes (1, 0.5, 1.5) in fractions and (1.25, 0.5,
                // 2.25) in lengths.
                const CPos expected = lattice.CellToModel(
                    (f.x + shift.x) * cell.a, (f.y + shift.y) * cell.b, (f.z + shift.z) * cell.c);
                const CPos got = Unframed(lattice, multiple, atoms[k * p.fractions.size() + i]);
                EXPECT_TRUE(Near(got, expected, 1e-12))
                    << "cell " << k << " point " << i << " " << got;
            }
        }
    }
}

// The corners count up in binary with c as the lowest digit, the same order in which the block's
// cells run.
const std::vector<CPos> kCorners = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                    {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};

std::vector<CPos> CornersWith(std::vector<std::pair<std::size_t, CPos>> extra) {
    std::vector<CPos> points = kCorners;
    // Inserting from the back keeps the earlier indices valid, so each index refers to the plain
    // corner list and extra must be in ascending order. For end centering, 6 goes in first and 2
    // after it, which leaves the face points at 2 and 7 of the ten.
    for (auto it = extra.rbegin(); it != extra.rend(); ++it)
        points.insert(points.begin() + it->first, it->second);
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CenteringTest,
    testing::Values(CenteringCase{"Primitive", 1, kCorners},
                    CenteringCase{"BodyCentered", 2, CornersWith({{4, {0.5, 0.5, 0.5}}})},
                    // The extra points centre the two faces spanned by b and c.
                    CenteringCase{"EndCentered", 3,
                                  CornersWith({{2, {0, 0.5, 0.5}}, {6, {1, 0.5, 0.5}}})},
                    CenteringCase{"FaceCentered",
                                  4,
                                  {{0, 0, 0},
                                   {0, 0, 1},
                                   {0, 0.5, 0.5},
                                   {0, 1, 0},
                                   {0, 1, 1},
                                   {0.5, 0, 0.5},
                                   {0.5, 0.5, 0},
                                   {0.5, 0.5, 1},
                                   {0.5, 1, 0.5},
                                   {1, 0, 0},
                                   {1, 0, 1},
                                   {1, 0.5, 0.5},
                                   {1, 1, 0},
                                   {1, 1, 1}}}),
    RowNamed());

TEST(LatticePointsTest, PrimitiveCubicCell) {
    CLattice lattice;
    Build(lattice, kUnitCubic, 0);
    ASSERT_EQ(lattice.m_latticeAtoms.GetCount(), 8u);
    EXPECT_TRUE(Near(lattice.m_latticeAtoms.GetHead()->m_pos, CPos(-0.25, -0.25, -0.25)));
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        EXPECT_DOUBLE_EQ(std::fabs(atom->m_pos.x), 0.25);
        EXPECT_DOUBLE_EQ(std::fabs(atom->m_pos.y), 0.25);
        EXPECT_DOUBLE_EQ(std::fabs(atom->m_pos.z), 0.25);
        // Plane and layer are expected to be 0 for every atom of this primitive cell.
        EXPECT_EQ(atom->m_plane, 0);
        EXPECT_EQ(atom->m_planeLayer, 0);
    }
    EXPECT_EQ(lattice.m_scale, 0.5);
}

TEST(LatticePointsTest, BodyCentredCubicHasItsFifthAtomAtTheOrigin) {
    CLattice lattice;
    Build(lattice, WithCentering(kUnitCubic, 2), 0);
    const std::vector<CPos> atoms = Positions(lattice.m_latticeAtoms);
    ASSERT_EQ(atoms.size(), 9u);
    // Four corners with x = 0 come first, so the body point has index 4. It coincides with the
    // cell's centre, which the frame moves to the origin.
    EXPECT_TRUE(Near(atoms[4], CPos(0, 0, 0)));
}

// Shared corners are not merged: eight cells meet at the block centre.
TEST(LatticePointsTest, FaceCentredBlockKeepsCoincidentCorners) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 1);
    const std::vector<CPos> atoms = Positions(lattice.m_latticeAtoms);
    // Fourteen points for each of eight cells make 112, with shared corners and faces counted once
    // per cell.
    ASSERT_EQ(atoms.size(), 112u);
    EXPECT_EQ(
        std::count_if(atoms.begin(), atoms.end(), [](const CPos& p) { return Near(p, CPos()); }),
        8);
    EXPECT_EQ(lattice.m_scale, 1.0 / 3);
}

TEST(LatticePointsTest, HexagonalBodyPointIsTheClosePackedInteriorPoint) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0);
    const std::vector<CPos> atoms = Positions(lattice.m_latticeAtoms);
    ASSERT_EQ(atoms.size(), 9u);
    // The point lies at fractions (1/3, 2/3, 1/2), not at the middle of the cell. With b along
    // (-0.5, 0.866, 0), x is 1/3 - 2/3 * 0.5 = 0, y is 2/3 * 0.866 = 0.577 and z is 1.25 / 2 =
    // 0.625.
    EXPECT_TRUE(Near(Unframed(lattice, 0, atoms[4]), CPos(0, 0.5773502691896257, 0.625), 1e-12))
        << Unframed(lattice, 0, atoms[4]);
}

TEST(LatticePointsTest, EndCentredMonoclinicCentresTheBCFaces) {
    const TestCell monoclinic = {"EndCenteredMonoclinic", 6, 3, 1.25, 1.0, 1.5, 90, 60, 90};
    CLattice lattice;
    Build(lattice, monoclinic, 0);
    const std::vector<CPos> atoms = Positions(lattice.m_latticeAtoms);
    ASSERT_EQ(atoms.size(), 10u);
    // Half of b = 1 and half of c = 1.5 give the lengths 0.5 and 0.75. The two face points have
    // indices 2 and 7 because the first one pushes the second back by one place.
    EXPECT_TRUE(Near(Unframed(lattice, 0, atoms[2]), lattice.CellToModel(0, 0.5, 0.75)));
    EXPECT_TRUE(Near(Unframed(lattice, 0, atoms[7]), lattice.CellToModel(1.25, 0.5, 0.75)));
}

// Pairs of codes in which either the system or the centering is 0, which must give a lattice
// without points.
struct NoPointsCase {
    const char* name;
    int system, centering;
};

void PrintTo(const NoPointsCase& row, std::ostream* out) {
    *out << row.name;
}

class NoPointsTest : public testing::TestWithParam<NoPointsCase> {};

TEST_P(NoPointsTest, LeavesListEmptyAndScaleAtOne) {
    const auto& p = GetParam();
    CLattice lattice;
    // Starting from a filled lattice with scale 0.5 shows that a rebuild clears the old atoms and
    // resets the scale; a fresh lattice could pass without either happening.
    Build(lattice, kUnitCubic, 0); // a scene to be replaced
    TestCell cell = kUnitCubic;
    cell.system = p.system;
    cell.centering = p.centering;
    for (int multiple : {0, 1}) {
        Build(lattice, cell, multiple);
        EXPECT_TRUE(lattice.m_latticeAtoms.IsEmpty());
        // The codes are still stored when no points come out, so the lattice keeps what it was
        // asked for.
        EXPECT_EQ(lattice.m_system, p.system);
        EXPECT_EQ(lattice.m_centering, p.centering);
        // With no points the scale is expected to be exactly 1, not the 0.5 left by the first
        // build.
        EXPECT_EQ(lattice.m_scale, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, NoPointsTest,
                         testing::Values(NoPointsCase{"SystemNone", 0, 1},
                                         NoPointsCase{"CenteringNone", 1, 0}),
                         RowNamed());

} // namespace
