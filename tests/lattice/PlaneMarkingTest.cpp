// Marking the atoms of the close-packed plane layers.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

namespace {

// Checks which lattice atoms MarkPlanes assigns to a shown plane family and layer, against
// positions worked out from the atoms' own coordinates. Each test builds a lattice, marks it and
// reads the outcome from m_plane and m_planeLayer on the atoms; Mark gathers the marked ones into
// parallel vectors, so index i in all three describes the same atom. Two sweeps cover the cubic
// and hexagonal layers, followed by worked examples and by inputs that must leave no atom marked.
// Marks stay on the atoms between calls, so a second marking of the same lattice must also clear
// the first.
struct Marks {
    std::vector<CPos> marked;
    std::vector<int> planes, layers;
};

// Both vectors need four entries, one per plane family, because only their data pointers are
// passed on and no length goes with them.
Marks Mark(CLattice& lattice, int multiple, std::vector<int> shown, std::vector<int> layer) {
    lattice.MarkPlanes(multiple, shown.data(), layer.data());
    Marks m;
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        if (atom->m_plane) {
            m.marked.push_back(atom->m_pos);
            m.planes.push_back(atom->m_plane);
            m.layers.push_back(atom->m_planeLayer);
        } else {
            // An unmarked atom must not keep a layer number from an earlier marking, so every call
            // made through this helper checks that too.
            EXPECT_EQ(atom->m_planeLayer, 0);
        }
    }
    return m;
}

// Fractions of a lattice point measured from the family's reference corner
// towards the opposite corner of the cell or block.
double DiagonalSum(const CLattice& lattice, int multiple, int family, const CAtom& atom) {
    // Families 1 to 4 measure from the corners (0, 0, 0), (0, 0, m), (m, 0, m) and (m, 0, 0). In
    // one cell the point (0.5, 0.5, 0) sums to 1 for family 1, hence layer 2, but to 2 for family
    // 2, hence layer 3.
    const CPos cell = Unframed(lattice, multiple, atom.m_pos); // a = b = c = 1: cell coordinates
    const double m = multiple ? 2 : 1;
    switch (family) {
    case 1:
        return cell.x + cell.y + cell.z;
    case 2:
        return cell.x + cell.y + (m - cell.z);
    case 3:
        return (m - cell.x) + cell.y + (m - cell.z);
    default:
        return (m - cell.x) + cell.y + cell.z;
    }
}

// Every layer of every family holds exactly the lattice points whose
// coordinates from the reference corner add up to layer - 1 cell edges.
TEST(PlaneMarkingTest, CubicLayersAreThePlanesAcrossEachDiagonal) {
    for (int multiple : {0, 1}) {
        CLattice lattice;
        Build(lattice, kClosePackedCubic, multiple, 3, 1);
        // The sum runs from 0 to 3 in a cell and from 0 to 6 in the block, in steps of one, which
        // gives 4 and 7 layers.
        const int layers = multiple ? 7 : 4;
        for (int family = 1; family <= 4; ++family) {
            for (int layer = 1; layer <= layers; ++layer) {
                std::vector<int> shown(4, 0), layerOf(4, 1);
                shown[family - 1] = 1;
                layerOf[family - 1] = layer;
                lattice.MarkPlanes(multiple, shown.data(), layerOf.data());
                for (const CAtom* atom : lattice.m_latticeAtoms) {
                    // Positions are converted back from model space, so the sum is compared with a
                    // tolerance, far smaller than the spacing of 1 between layers.
                    const bool inLayer = std::fabs(DiagonalSum(lattice, multiple, family, *atom) -
                                                   (layer - 1)) < 1e-9;
                    EXPECT_EQ(atom->m_plane, inLayer ? family : 0)
                        << (multiple ? "block" : "cell") << " family " << family << " layer "
                        << layer << " " << Unframed(lattice, multiple, atom->m_pos);
                    EXPECT_EQ(atom->m_planeLayer, inLayer ? layer : 0);
                }
            }
        }
    }
}

// The basal layers are the lattice points at height (layer - 1) c / 2.
TEST(PlaneMarkingTest, HexagonalLayersAreTheBasalPlanes) {
    for (int multiple : {0, 1}) {
        CLattice lattice;
        Build(lattice, kClosePackedHex, multiple, 3, 1);
        // Height of one full c edge in model space. Layers are half of it apart: 0, c/2 and c in
        // the cell, and on to 2c in the block, hence 3 and 5 layers.
        const CPos c = lattice.CellToModel(0, 0, 1.25);
        for (int layer = 1; layer <= (multiple ? 5 : 3); ++layer) {
            Mark(lattice, multiple, {1, 0, 0, 0}, {layer, 1, 1, 1});
            for (const CAtom* atom : lattice.m_latticeAtoms) {
                const double height = Unframed(lattice, multiple, atom->m_pos).z;
                const bool inLayer = std::fabs(height - (layer - 1) * c.z / 2) < 1e-9;
                EXPECT_EQ(atom->m_plane, inLayer ? 1 : 0)
                    << "layer " << layer << " height " << height;
            }
        }
    }
}

TEST(PlaneMarkingTest, CubicCellFirstFamilyExamples) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0);
    Marks m = Mark(lattice, 0, {1, 0, 0, 0}, {1, 1, 1, 1});
    ASSERT_EQ(m.marked.size(), 1u);
    EXPECT_TRUE(Near(m.marked[0], CPos(-0.25, -0.25, -0.25)));
    m = Mark(lattice, 0, {1, 0, 0, 0}, {2, 1, 1, 1});
    // Coordinates adding up to 1 belong to three cell corners such as (1, 0, 0) and three face
    // centres such as (0.5, 0.5, 0).
    EXPECT_EQ(m.marked.size(), 6u);
    EXPECT_EQ(m.layers, std::vector<int>(6, 2));
    m = Mark(lattice, 0, {1, 0, 0, 0}, {4, 1, 1, 1});
    ASSERT_EQ(m.marked.size(), 1u);
    EXPECT_TRUE(Near(m.marked[0], CPos(0.25, 0.25, 0.25)));
}

// Family 1 layer 1 is the corner (0, 0, 0), which is in layer 2 of family 2.
TEST(PlaneMarkingTest, AtomOnTwoShownPlanesIsMarkedFiveWithTheLaterLayer) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0);
    Marks m = Mark(lattice, 0, {1, 1, 0, 0}, {1, 2, 1, 1});
    int both = 0;
    for (std::size_t i = 0; i < m.marked.size(); ++i) {
        if (Near(m.marked[i], CPos(-0.25, -0.25, -0.25))) {
            // 5 is no family number but the mark for an atom on two shown planes; its layer is
            // then family 2's 2, not family 1's 1.
            EXPECT_EQ(m.planes[i], 5);
            EXPECT_EQ(m.layers[i], 2);
            ++both;
        } else {
            EXPECT_EQ(m.planes[i], 2);
        }
    }
    EXPECT_EQ(both, 1);
}

TEST(PlaneMarkingTest, HexagonalCellSecondLayerIsTheInteriorAtom) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0);
    // Switching on families 2 to 4 must change nothing here, since a hexagonal lattice has only
    // the basal family.
    for (int other : {0, 1}) {
        Marks m = Mark(lattice, 0, {1, other, other, other}, {2, 1, 1, 1});
        ASSERT_EQ(m.marked.size(), 1u);
        EXPECT_TRUE(Near(Unframed(lattice, 0, m.marked[0]),
                         lattice.CellToModel(1.0 / 3, 2.0 / 3, 0.625), 1e-12));
        EXPECT_EQ(m.planes[0], 1);
    }
}

struct NothingMarkedCase {
    const char* name;
    TestCell cell;
    int multiple;
    std::vector<int> shown, layer;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const NothingMarkedCase& row, std::ostream* out) {
    *out << row.name;
}

class NothingMarkedTest : public testing::TestWithParam<NothingMarkedCase> {};

// Starts from a marked scene, so clearing is tested as well as marking.
TEST_P(NothingMarkedTest, ClearsEveryMark) {
    const auto& p = GetParam();
    CLattice lattice;
    Build(lattice, p.cell, p.multiple);
    Mark(lattice, p.multiple, {1, 1, 1, 1}, {2, 2, 2, 2});
    // Mark also expects layer 0 on every unmarked atom, so an empty result covers both fields.
    EXPECT_TRUE(Mark(lattice, p.multiple, p.shown, p.layer).marked.empty());
}

// Layers 6 and 5 exist in the block but lie past the cell's last layers, 4 and 3. The first case
// uses valid layers, so only the switches keep its atoms unmarked.
INSTANTIATE_TEST_SUITE_P(
    Cases, NothingMarkedTest,
    testing::Values(
        NothingMarkedCase{"AllSwitchesOff", kClosePackedCubic, 0, {0, 0, 0, 0}, {1, 2, 3, 4}},
        NothingMarkedCase{"HexagonalOnlyPlaneTwo", kClosePackedHex, 0, {0, 1, 0, 0}, {1, 1, 1, 1}},
        NothingMarkedCase{
            "CubicLayerKeptFromTheBlock", kClosePackedCubic, 0, {1, 0, 0, 0}, {6, 1, 1, 1}},
        NothingMarkedCase{
            "HexagonalLayerKeptFromTheBlock", kClosePackedHex, 0, {1, 0, 0, 0}, {5, 1, 1, 1}},
        NothingMarkedCase{"LayerZero", kClosePackedCubic, 1, {1, 0, 0, 0}, {0, 1, 1, 1}},
        NothingMarkedCase{"NegativeLayer", kClosePackedHex, 1, {1, 0, 0, 0}, {-3, 1, 1, 1}}),
    RowNamed());

} // namespace
