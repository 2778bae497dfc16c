// The interstitial site atoms: which holes each site code fills.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

namespace {

struct SiteCountCase {
    const char* name;
    int siteType;
    bool hexagonal;
    int counts[4][2]; // per fill 1..4: one cell, block
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails;
// without it the parameter would be shown as raw bytes.
void PrintTo(const SiteCountCase& row, std::ostream* out) {
    *out << row.name;
}

class SiteCountTest : public testing::TestWithParam<SiteCountCase> {};

TEST_P(SiteCountTest, CountsPerFill) {
    const auto& p = GetParam();
    for (int fill = 1; fill <= 4; ++fill) {
        for (int multiple : {0, 1}) {
            // Each combination gets its own CLattice, so a count can't include atoms left by an
            // earlier Build.
            CLattice lattice;
            Build(lattice, p.hexagonal ? kClosePackedHex : kClosePackedCubic, multiple, p.siteType,
                  fill);
            EXPECT_EQ(lattice.m_siteAtoms.GetCount(),
                      static_cast<std::size_t>(p.counts[fill - 1][multiple]))
                << "fill " << fill << (multiple ? " block" : " one cell");
        }
    }
}

// In each row the fill 4 count is the sum of fills 2 and 3, as in 6 + 7 = 13 for the cubic
// octahedral sites. The block count is eight times the one-cell count, because sites shared by
// neighbouring cells are not merged.
INSTANTIATE_TEST_SUITE_P(
    Codes, SiteCountTest,
    testing::Values(
        SiteCountCase{"CubicSitesCubic", 1, false, {{1, 8}, {0, 0}, {0, 0}, {0, 0}}},
        SiteCountCase{"CubicSitesHexagonal", 1, true, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        SiteCountCase{"OctahedralCubic", 2, false, {{1, 8}, {6, 48}, {7, 56}, {13, 104}}},
        SiteCountCase{"TetrahedralCubic", 3, false, {{1, 8}, {4, 32}, {4, 32}, {8, 64}}},
        SiteCountCase{"OctahedralHexagonal", 2, true, {{1, 8}, {1, 8}, {1, 8}, {2, 16}}},
        SiteCountCase{"TetrahedralHexagonal", 3, true, {{1, 8}, {1, 8}, {4, 32}, {5, 40}}}),
    RowNamed());

TEST(SiteAtomsTest, CesiumChlorideSiteIsTheCubeCentre) {
    const TestCell cesiumChloride = {"CesiumChloride", 1, 1, 4.123, 4.123, 4.123, 90, 90, 90};
    CLattice lattice;
    Build(lattice, cesiumChloride, 0, 1, 1);
    ASSERT_EQ(lattice.m_siteAtoms.GetCount(), 1u);
    // Stored positions are centred on the cell, so the fraction (1/2, 1/2, 1/2) lands on the
    // origin.
    EXPECT_TRUE(Near(lattice.m_siteAtoms.GetHead()->m_pos, CPos(0, 0, 0)));
}

TEST(SiteAtomsTest, NoSiteTypeStoresTheCodesAndPlacesNothing) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 2, 4);
    // The first Build leaves 13 site atoms in this same lattice. The second must clear them, and
    // must store fill 3 although site type 0 places nothing.
    Build(lattice, kClosePackedCubic, 0, 0, 3);
    EXPECT_TRUE(lattice.m_siteAtoms.IsEmpty());
    EXPECT_EQ(lattice.m_siteType, 0);
    EXPECT_EQ(lattice.m_siteFill, 3);
}

TEST(SiteAtomsTest, OctahedralSecondHalfOrder) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 2, 3);
    const std::vector<CPos> sites = Positions(lattice.m_siteAtoms);
    ASSERT_EQ(sites.size(), 7u);
    // A fraction f of this cell is stored as (f - 0.5) * 0.5, so this is the edge midpoint (0,
    // 1/2, 1), and index 3 holds the cell centre.
    EXPECT_TRUE(Near(sites[0], CPos(-0.25, 0, 0.25)));
    EXPECT_TRUE(Near(sites[3], CPos(0, 0, 0)));
    for (const CAtom* atom : lattice.m_siteAtoms)
        EXPECT_EQ(atom->m_plane, 0);
}

// Sites of the block are stored once per cell that generates them.
struct DistinctCase {
    const char* name;
    TestCell cell;
    int siteType, siteFill;
    std::size_t atoms, distinct;
};

void PrintTo(const DistinctCase& row, std::ostream* out) {
    *out << row.name;
}

class DistinctSitesTest : public testing::TestWithParam<DistinctCase> {};

TEST_P(DistinctSitesTest, BlockKeepsSharedSites) {
    const auto& p = GetParam();
    CLattice lattice;
    Build(lattice, p.cell, 1, p.siteType, p.siteFill);
    const std::vector<CPos> sites = Positions(lattice.m_siteAtoms);
    EXPECT_EQ(sites.size(), p.atoms);
    EXPECT_EQ(DistinctCount(sites), p.distinct);
}

const TestCell kSodiumChloride = {"SodiumChloride", 1, 4, 5.6278, 5.6278, 5.6278, 90, 90, 90};

// A 2 x 2 x 2 block has 54 unit edges with one midpoint each and 8 cell centres, hence 62 distinct
// sites among the 8 * 13 = 104 stored. Its 9 vertical lines carry 2 tetrahedral sites each, hence
// 18 among 8 * 4 = 32.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DistinctSitesTest,
    testing::Values(DistinctCase{"SodiumChloride", kSodiumChloride, 2, 4, 104, 62},
                    DistinctCase{"HexagonalTetrahedralSecond", kClosePackedHex, 3, 3, 32, 18}),
    RowNamed());

TEST(SiteAtomsTest, HexagonalTetrahedralSecondHalfSitsOnTheVerticalEdges) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0, 3, 3);
    const std::vector<CPos> sites = Positions(lattice.m_siteAtoms);
    ASSERT_EQ(sites.size(), 4u);
    // Five eighths of a height of 1.25, so 0.78125. The loop below compares by index, so the sites
    // must come with the second cell argument varying fastest.
    const double w = 1.25 * 5 / 8;
    const CPos expected[4] = {lattice.CellToModel(0, 0, w), lattice.CellToModel(0, 1, w),
                              lattice.CellToModel(1, 0, w), lattice.CellToModel(1, 1, w)};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(Unframed(lattice, 0, sites[i]), expected[i], 1e-12)) << i;
}

// The five-site union of the hexagonal tetrahedral sets: the inner site first.
TEST(SiteAtomsTest, HexagonalTetrahedralAllPutsTheFirstSetFirst) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0, 3, 4);
    ASSERT_EQ(lattice.m_siteAtoms.GetCount(), 5u);
    // The head lies at one eighth of the height, 0.15625; the other four sites are the ones that
    // fill 3 places on the vertical edges.
    EXPECT_TRUE(Near(Unframed(lattice, 0, lattice.m_siteAtoms.GetHead()->m_pos),
                     lattice.CellToModel(1.0 / 3, 2.0 / 3, 1.25 / 8), 1e-12));
}

} // namespace
