// The site axes and the polyhedron edges around each interstitial site.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One row of expected line counts, indexed by fill - 1 and then by multiple, so both tables must
// keep four rows of two.
struct LineCountCase {
    const char* name;
    int siteType;
    bool hexagonal;
    int axes[4][2]; // per fill 1..4: one cell, block
    int edges[4][2];
};

void PrintTo(const LineCountCase& row, std::ostream* out) {
    *out << row.name;
}

class LineCountTest : public testing::TestWithParam<LineCountCase> {};

TEST_P(LineCountTest, CountsPerFill) {
    const auto& p = GetParam();
    for (int fill = 1; fill <= 4; ++fill) {
        for (int multiple : {0, 1}) {
            CLattice lattice;
            Build(lattice, p.hexagonal ? kClosePackedHex : kClosePackedCubic, multiple, p.siteType,
                  fill);
            const char* where = multiple ? " block" : " one cell";
            EXPECT_EQ(lattice.m_siteAxes.GetCount(),
                      static_cast<std::size_t>(p.axes[fill - 1][multiple]))
                << "axes, fill " << fill << where;
            EXPECT_EQ(lattice.m_siteEdges.GetCount(),
                      static_cast<std::size_t>(p.edges[fill - 1][multiple]))
                << "edges, fill " << fill << where;
        }
    }
}

// Counts follow from the lines per site: a cubic octahedral site has 3 axes and 12 edges, so the 6
// sites of fill 2 give 18 and 72, and the 7 of fill 3 give 21 and 84. A tetrahedral site has 4
// axes and 6 edges. Fill 4 need not cover every site atom: the cubic rows repeat the fill 2
// counts, while the hexagonal tetrahedral row covers all five sites with 20 and 30. A block again
// holds eight times the lines of one cell.
INSTANTIATE_TEST_SUITE_P(Codes, LineCountTest,
                         testing::Values(LineCountCase{"CubicSites",
                                                       1,
                                                       false,
                                                       {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                                       {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                                         LineCountCase{"OctahedralCubic",
                                                       2,
                                                       false,
                                                       {{3, 24}, {18, 144}, {21, 168}, {18, 144}},
                                                       {{12, 96}, {72, 576}, {84, 672}, {72, 576}}},
                                         LineCountCase{"TetrahedralCubic",
                                                       3,
                                                       false,
                                                       {{4, 32}, {16, 128}, {16, 128}, {16, 128}},
                                                       {{6, 48}, {24, 192}, {24, 192}, {24, 192}}},
                                         LineCountCase{"OctahedralHexagonal",
                                                       2,
                                                       true,
                                                       {{0, 0}, {6, 48}, {6, 48}, {6, 48}},
                                                       {{0, 0}, {12, 96}, {12, 96}, {12, 96}}},
                                         LineCountCase{"TetrahedralHexagonal",
                                                       3,
                                                       true,
                                                       {{4, 32}, {4, 32}, {16, 128}, {20, 160}},
                                                       {{6, 48}, {6, 48}, {24, 192}, {30, 240}}}),
                         RowNamed());

// A line in fractions of a, b, c, compared after undoing centring and scaling.
struct Segment {
    // Direction counts: ExpectLines compares from with m_from and to with m_to, so a line stored
    // the other way round fails.
    CPos from, to;
};

// Compares the first lines with the expected ones; all of them unless leading.
void ExpectLines(const CLattice& lattice, const LineList& lines,
                 const std::vector<Segment>& expected, bool leading = false) {
    // A failed ASSERT returns from this helper only, not from the test that called it, and needs
    // the helper to return void. The size check comes first so that a short list is reported as
    // such and not passed over by the loop.
    if (leading)
        ASSERT_GE(lines.GetCount(), expected.size());
    else
        ASSERT_EQ(lines.GetCount(), expected.size());
    // CellToModel takes lengths along the cell axes, so the fractions are first multiplied by the
    // cell parameters.
    auto model = [&](const CPos& f) {
        return lattice.CellToModel(f.x * lattice.m_a, f.y * lattice.m_b, f.z * lattice.m_c);
    };
    std::size_t i = 0;
    for (const CLine* line : lines) {
        // With leading set the list may be longer than expected; stopping here keeps expected[i]
        // in range.
        if (i == expected.size())
            break;
        EXPECT_TRUE(Near(Unframed(lattice, 0, line->m_from), model(expected[i].from), 1e-12))
            << "line " << i << " from";
        EXPECT_TRUE(Near(Unframed(lattice, 0, line->m_to), model(expected[i].to), 1e-12))
            << "line " << i << " to";
        ++i;
    }
}

TEST(SiteAxesTest, CubicTetrahedralSiteJoinsACornerAndThreeFaceCentres) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 3, 1);
    const CPos site(0.25, 0.25, 0.25);
    ExpectLines(
        lattice, lattice.m_siteAxes,
        {{site, {0, 0, 0}}, {site, {0, 0.5, 0.5}}, {site, {0.5, 0, 0.5}}, {site, {0.5, 0.5, 0}}});
    // ExpectLines undoes centring and scaling, so these two checks pin the stored coordinates
    // themselves: 1/4 becomes (0.25 - 0.5) * 0.5 = -0.125 and the corner at 0 becomes -0.25.
    const CLine& first = *lattice.m_siteAxes.GetHead();
    EXPECT_TRUE(Near(first.m_from, CPos(-0.125, -0.125, -0.125)));
    EXPECT_TRUE(Near(first.m_to, CPos(-0.25, -0.25, -0.25)));
}

TEST(SiteAxesTest, CubicOctahedralSiteHasThreeAxesThroughIt) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 2, 1);
    // Each axis runs from one face centre to the opposite one through the site at the cell centre,
    // which is why three lines serve six corners.
    ExpectLines(lattice, lattice.m_siteAxes,
                {{{0, 0.5, 0.5}, {1, 0.5, 0.5}},
                 {{0.5, 0, 0.5}, {0.5, 1, 0.5}},
                 {{0.5, 0.5, 0}, {0.5, 0.5, 1}}});
    // An axis spans one full cell edge, and the scale of one half turns that into 0.5.
    for (const CLine* line : lattice.m_siteAxes)
        EXPECT_NEAR(Distance(line->m_from, line->m_to), 0.5, 1e-15);
}

TEST(SiteAxesTest, HexagonalOctahedralSecondSiteReachesBothLayers) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0, 2, 3);
    const CPos site(2.0 / 3, 1.0 / 3, 0.75);
    // Here the axes are six separate lines starting at the site, three up to the layer at z = 1
    // and three down to the layer at z = 1/2. Fractions below 0 or above 1 are corners that belong
    // to neighbouring cells.
    ExpectLines(lattice, lattice.m_siteAxes,
                {{site, {0, 0, 1}},
                 {site, {1.0 / 3, -1.0 / 3, 0.5}},
                 {site, {1.0 / 3, 2.0 / 3, 0.5}},
                 {site, {1, 1, 1}},
                 {site, {1, 0, 1}},
                 {site, {4.0 / 3, 2.0 / 3, 0.5}}});
}

// The polyhedron corners are lattice points of the packing.
TEST(SiteAxesTest, EveryCornerIsALatticePoint) {
    for (const TestCell& cell : {kClosePackedCubic, kClosePackedHex}) {
        for (int type : {2, 3}) {
            for (int fill = 1; fill <= 4; ++fill) {
                CLattice lattice;
                Build(lattice, cell, 0, type, fill);
                // Corners outside the cell are lattice translates of points inside it.
                const CPos a = lattice.CellToModel(1, 0, 0), b = lattice.CellToModel(0, 1, 0),
                           c = lattice.CellToModel(0, 0, lattice.m_c);
                auto latticePoint = [&](const CPos& p) {
                    const double f = lattice.m_scale;
                    // Tries each lattice atom shifted by -1, 0 or 1 along each cell vector, 27
                    // candidates per atom, and accepts the first that coincides with p.
                    for (const CAtom* atom : lattice.m_latticeAtoms)
                        for (int i = -1; i <= 1; ++i)
                            for (int j = -1; j <= 1; ++j)
                                for (int k = -1; k <= 1; ++k) {
                                    const CPos q(atom->m_pos.x + f * (i * a.x + j * b.x + k * c.x),
                                                 atom->m_pos.y + f * (i * a.y + j * b.y + k * c.y),
                                                 atom->m_pos.z + f * (i * a.z + j * b.z + k * c.z));
                                    if (Near(p, q, 1e-12))
                                        return true;
                                }
                    return false;
                };
                for (const CPos& end : Ends(lattice.m_siteEdges))
                    EXPECT_TRUE(latticePoint(end))
                        << cell.name << " type " << type << " fill " << fill << " " << end;
            }
        }
    }
}

TEST(SiteEdgesTest, CubicOctahedronJoinsTheSixFaceCentres) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 2, 1);
    ASSERT_EQ(lattice.m_siteEdges.GetCount(), 12u);
    for (const CLine* line : lattice.m_siteEdges) {
        // Adjacent face centres are sqrt(2)/2 of a cell edge apart; the scale of one half makes
        // that sqrt(2)/4, about 0.354.
        EXPECT_NEAR(Distance(line->m_from, line->m_to), std::sqrt(2.0) / 4, 1e-15);
        for (const CPos& end : {line->m_from, line->m_to}) {
            // A face centre: one coordinate at +-0.25, the others 0.
            const double sum = std::fabs(end.x) + std::fabs(end.y) + std::fabs(end.z);
            EXPECT_NEAR(sum, 0.25, 1e-15) << end;
        }
    }
}

// Neighbouring octahedra around edge midpoints share edges; both draw them.
TEST(SiteEdgesTest, OctahedralFirstHalfKeepsSharedEdges) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 2, 2);
    std::vector<std::pair<CPos, CPos>> distinct;
    for (const CLine* line : lattice.m_siteEdges) {
        // Positions are compared within a tolerance, hence a linear search and not a set. Both
        // directions are tried because two octahedra may draw their common edge with its ends
        // swapped.
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const auto& d) {
            return (Near(d.first, line->m_from, 1e-9) && Near(d.second, line->m_to, 1e-9)) ||
                   (Near(d.first, line->m_to, 1e-9) && Near(d.second, line->m_from, 1e-9));
        });
        if (!seen)
            distinct.emplace_back(line->m_from, line->m_to);
    }
    // Six sites with 12 edges each give 72 lines; 6 of them repeat an edge already seen, which
    // leaves 66.
    EXPECT_EQ(lattice.m_siteEdges.GetCount(), 72u);
    EXPECT_EQ(distinct.size(), 66u);
}

TEST(SiteEdgesTest, CubicTetrahedralSecondHalfIsReflected) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 3, 3);
    // These are the corners of the tetrahedron around (1/4, 1/4, 1/4) with z replaced by 1 - z:
    // (0, 0, 0) becomes c4 and (1/2, 1/2, 0) becomes c1. Their mean is (1/4, 1/4, 3/4). Fill 3
    // yields 24 edges, so only the leading six are compared.
    const CPos c1(0.5, 0.5, 1), c2(0.5, 0, 0.5), c3(0, 0.5, 0.5), c4(0, 0, 1);
    // The first tetrahedron, around (1/4, 1/4, 3/4).
    ExpectLines(lattice, lattice.m_siteEdges,
                {{c1, c2}, {c2, c4}, {c4, c1}, {c1, c3}, {c2, c3}, {c4, c3}}, true);
}

TEST(SiteEdgesTest, HexagonalTetrahedronBaseFirst) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0, 3, 2);
    // The apex stands half a cell height above the centroid of the base: the x values 0, 0, 1
    // average 1/3 and the y values 0, 1, 1 average 2/3. The list must hold exactly six lines, the
    // three around the base before the three that rise to the apex.
    const CPos p1(0, 0, 0), p2(0, 1, 0), p4(1, 1, 0), apex(1.0 / 3, 2.0 / 3, 0.5);
    ExpectLines(lattice, lattice.m_siteEdges,
                {{p1, p2}, {p2, p4}, {p4, p1}, {p1, apex}, {p2, apex}, {p4, apex}});
}

TEST(SiteEdgesTest, FillAllOutlinesOnlyTheFirstCubicHalf) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 0, 3, 4);
    EXPECT_EQ(lattice.m_siteAtoms.GetCount(), 8u);
    // Four tetrahedra with six edges each, although eight site atoms are placed.
    EXPECT_EQ(lattice.m_siteEdges.GetCount(), 24u);
    // The stored point (0.25, 0.25, 0.25) is the cell corner (1, 1, 1), since (1 - 0.5) * 0.5 =
    // 0.25.
    for (const CPos& end :
         Ends(lattice.m_siteAxes)) // axes of the first half never reach the far corner
        EXPECT_FALSE(Near(end, CPos(0.25, 0.25, 0.25)));
}

} // namespace
