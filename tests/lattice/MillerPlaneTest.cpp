// Miller planes: spacings against the textbook formula of each crystal system,
// the layer step of the centred lattices, the atoms on each layer, and each
// layer's section of the cell or block.
#include "LatticeFixtures.h"

#include "CatalogueDescription.h"
#include "LatticeCodes.h"
#include "MillerPlane.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <utility>

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

const double kPi = std::acos(-1.0);

double Cos(double degrees) {
    return std::cos(degrees * kPi / 180);
}
double Sin(double degrees) {
    return std::sin(degrees * kPi / 180);
}

// Solves m x = rhs by Gaussian elimination with partial pivoting.
Vec3 Solve(Mat3 m, Vec3 rhs) {
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        std::swap(m[col], m[pivot]);
        std::swap(rhs[col], rhs[pivot]);
        for (int row = 0; row < 3; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (int k = 0; k < 3; ++k)
                m[row][k] -= f * m[col][k];
            rhs[row] -= f * rhs[col];
        }
    }
    return {rhs[0] / m[0][0], rhs[1] / m[1][1], rhs[2] / m[2][2]};
}

// Cell fractions of a scene position: undo the frame, then solve against the
// model's cell axes.
Vec3 FractionsOf(const CLattice& lattice, int multiple, const CPos& scene) {
    const CPos p = Unframed(lattice, multiple, scene);
    const CPos a = lattice.CellToModel(lattice.m_a, 0, 0);
    const CPos b = lattice.CellToModel(0, lattice.m_b, 0);
    const CPos c = lattice.CellToModel(0, 0, lattice.m_c);
    return Solve({{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}}}, {p.x, p.y, p.z});
}

double ValueOf(const MillerIndices& m, const Vec3& f) {
    return m.h * f[0] + m.k * f[1] + m.l * f[2];
}

// The step s between layers as the family reports it, in units of h x + k y + l z.
double StepOf(const MillerFamily& family) {
    return std::round(6 * family.layerSpacing / family.spacing) / 6;
}

// 1 / d^2 = h^T G^-1 h, with G the metric tensor of the cell.
double InverseSquareFromMetric(const TestCell& c, const MillerIndices& m) {
    const Mat3 g = {{{c.a * c.a, c.a * c.b * Cos(c.gamma), c.a * c.c * Cos(c.beta)},
                     {c.a * c.b * Cos(c.gamma), c.b * c.b, c.b * c.c * Cos(c.alpha)},
                     {c.a * c.c * Cos(c.beta), c.b * c.c * Cos(c.alpha), c.c * c.c}}};
    const Vec3 h = {double(m.h), double(m.k), double(m.l)};
    const Vec3 x = Solve(g, h);
    return h[0] * x[0] + h[1] * x[1] + h[2] * x[2];
}

// The textbook 1 / d^2 of each crystal system.
double TextbookInverseSquare(const TestCell& c, const MillerIndices& m) {
    const double h = m.h, k = m.k, l = m.l;
    switch (c.system) {
    case LatticeSystem::Cubic:
        return (h * h + k * k + l * l) / (c.a * c.a);
    case LatticeSystem::Tetragonal:
        return (h * h + k * k) / (c.a * c.a) + l * l / (c.c * c.c);
    case LatticeSystem::Orthorhombic:
        return h * h / (c.a * c.a) + k * k / (c.b * c.b) + l * l / (c.c * c.c);
    case LatticeSystem::Hexagonal:
        return 4.0 / 3 * (h * h + h * k + k * k) / (c.a * c.a) + l * l / (c.c * c.c);
    case LatticeSystem::Trigonal: { // rhombohedral axes
        const double ca = Cos(c.alpha), sa = Sin(c.alpha);
        return ((h * h + k * k + l * l) * sa * sa + 2 * (h * k + k * l + h * l) * (ca * ca - ca)) /
               (c.a * c.a * (1 - 3 * ca * ca + 2 * ca * ca * ca));
    }
    case LatticeSystem::Monoclinic: { // b unique
        const double sb = Sin(c.beta);
        return (h * h / (c.a * c.a) + k * k * sb * sb / (c.b * c.b) + l * l / (c.c * c.c) -
                2 * h * l * Cos(c.beta) / (c.a * c.c)) /
               (sb * sb);
    }
    default:
        return InverseSquareFromMetric(c, m);
    }
}

const std::vector<MillerIndices> kIndices = {
    {1, 0, 0}, {0, 1, 0}, {0, 0, 1},  {1, 1, 0},   {1, -1, 0}, {1, 1, 1},
    {2, 0, 0}, {1, 2, 3}, {-2, 1, 1}, {3, -1, -2}, {6, 5, -4}, {0, 2, -6},
};

// Real cells beside the illustrative ones: iron, magnesium, and an oblique
// monoclinic and triclinic cell.
const std::vector<TestCell> kRealCells = {
    {"Iron", 1, 2, 2.8664, 2.8664, 2.8664, 90, 90, 90},
    {"Magnesium", 4, 2, 3.2094, 3.2094, 5.2105, 90, 90, 120},
    {"Gypsumlike", 6, 3, 5.68, 15.18, 6.29, 90, 113.8, 90},
    {"Triclinic", 7, 1, 7.1, 8.3, 9.2, 101.5, 97.2, 84.4},
};

TEST(MillerPlaneTest, SpacingIsTheTextbookSpacingOfEachSystem) {
    std::vector<TestCell> cells = kBravaisCells;
    cells.insert(cells.end(), kRealCells.begin(), kRealCells.end());
    for (const TestCell& cell : cells) {
        CLattice lattice;
        Build(lattice, cell, 0);
        for (const MillerIndices& m : kIndices) {
            const double d = MillerFamilyOf(lattice, m, 0).spacing;
            EXPECT_NEAR(d, 1 / std::sqrt(TextbookInverseSquare(cell, m)), 1e-9 * d)
                << cell.name << " (" << m.h << m.k << m.l << ")";
            EXPECT_NEAR(d, 1 / std::sqrt(InverseSquareFromMetric(cell, m)), 1e-9 * d)
                << cell.name << " (" << m.h << m.k << m.l << ")";
        }
    }
}

struct StepCase {
    const char* name;
    TestCell cell;
    MillerIndices m;
    double step;               // s, in units of h x + k y + l z
    double layerSpacing;       // angstrom
    int cellFirst, cellLast;   // layers meeting one cell
    int blockFirst, blockLast; // and the block
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class LayerStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(LayerStepTest, StepSpacingAndReachableLayers) {
    const StepCase& c = GetParam();
    for (int multiple : {0, 1}) {
        CLattice lattice;
        Build(lattice, c.cell, multiple);
        const MillerFamily family = MillerFamilyOf(lattice, c.m, multiple);
        EXPECT_NEAR(family.layerSpacing / family.spacing, c.step, 1e-12);
        EXPECT_NEAR(family.layerSpacing, c.layerSpacing, 1e-12);
        EXPECT_EQ(family.firstLayer, multiple ? c.blockFirst : c.cellFirst);
        EXPECT_EQ(family.lastLayer, multiple ? c.blockLast : c.cellLast);
    }
}

// Literals, not rows of kBravaisCells: the cases are built before other files' tables.
constexpr TestCell kBcc = {"BodyCenteredCubic", 1, 2, 1.0, 1.0, 1.0, 90, 90, 90};
constexpr TestCell kFcc = {"FaceCenteredCubic", 1, 4, 1.0, 1.0, 1.0, 90, 90, 90};
constexpr TestCell kEndCenteredOrtho = {
    "EndCenteredOrthorhombic", 3, 3, 1.25, 1.0, 1.5, 90, 90, 90};

INSTANTIATE_TEST_SUITE_P(
    MillerPlaneTest, LayerStepTest,
    testing::Values(
        // The body centre halves the cube's (100) step; (110) layers hold it already.
        StepCase{"Bcc100", kBcc, {1, 0, 0}, 0.5, 0.5, 0, 2, 0, 4},
        StepCase{"Bcc110", kBcc, {1, 1, 0}, 1, std::sqrt(0.5), 0, 2, 0, 4},
        StepCase{"Bcc200", kBcc, {2, 0, 0}, 1, 0.5, 0, 2, 0, 4},
        StepCase{"Fcc100", kFcc, {1, 0, 0}, 0.5, 0.5, 0, 2, 0, 4},
        StepCase{"Fcc110", kFcc, {1, 1, 0}, 0.5, std::sqrt(0.125), 0, 4, 0, 8},
        StepCase{"Fcc111", kFcc, {1, 1, 1}, 1, 1 / std::sqrt(3.0), 0, 3, 0, 6},
        StepCase{"FccMinus111", kFcc, {-1, 1, 1}, 1, 1 / std::sqrt(3.0), -1, 2, -2, 4},
        // The planes at a / 2 hold no lattice point of the primitive cube.
        StepCase{"Primitive200", kUnitCubic, {2, 0, 0}, 2, 1, 0, 1, 0, 2},
        StepCase{"Primitive1Minus10", kUnitCubic, {1, -1, 0}, 1, std::sqrt(0.5), -1, 1, -2, 2},
        StepCase{"Primitive246", kUnitCubic, {2, 4, 6}, 2, 2 / std::sqrt(56.0), 0, 6, 0, 12},
        // The end centres sit on the faces spanned by b and c.
        StepCase{"EndCentered010", kEndCenteredOrtho, {0, 1, 0}, 0.5, 0.5, 0, 2, 0, 4},
        StepCase{"EndCentered100", kEndCenteredOrtho, {1, 0, 0}, 1, 1.25, 0, 1, 0, 2},
        StepCase{
            "EndCentered011", kEndCenteredOrtho, {0, 1, 1}, 1, 1.5 / std::sqrt(3.25), 0, 2, 0, 4},
        // The close packing's interior point is no translation: the basal step stays c.
        StepCase{"Hcp001", kClosePackedHex, {0, 0, 1}, 1, 1.25, 0, 1, 0, 2},
        StepCase{"Hcp1Minus10", kClosePackedHex, {1, -1, 0}, 1, std::sqrt(0.75), -1, 1, -2, 2}),
    RowNamed());

// Rows to mark: every catalogue row, and the close packings with each kind of
// site filled, as loading them shows.
struct MarkScene {
    std::string name;
    LatticeDescription description;
};

std::vector<MarkScene> MarkScenes() {
    std::vector<MarkScene> scenes;
    for (const CatalogueRow& row : kCatalogue)
        scenes.push_back({row.entry, DescriptionOf(row)});
    for (const CatalogueRow& row : kCatalogue) {
        if (row.kind == EntryKind::Ordinary)
            continue;
        for (int siteType : {SiteType::Octahedral, SiteType::Tetrahedral}) {
            LatticeDescription d = DescriptionOf(row);
            d.siteType = siteType;
            d.siteFill = SiteFill::All;
            d.latticeRadius = d.siteRadius = 0.2;
            scenes.push_back({std::string(row.entry) + std::to_string(siteType), d});
        }
    }
    return scenes;
}

// The close packing's interior point is the one lattice atom that is no lattice point.
bool IsLatticePoint(const LatticeDescription& d, const Vec3& f) {
    if (d.system != LatticeSystem::Hexagonal || d.centering != Centering::BodyCentered)
        return true;
    for (double x : f)
        if (std::fabs(x - std::round(x)) > 1e-9)
            return false;
    return true;
}

// Each reachable layer marks exactly the atoms whose fractions give its value; every
// lattice point lies on one layer; two neighbouring layers both hold lattice points,
// so the step is no finer than the lattice; the count is of distinct lattice points.
TEST(MillerPlaneTest, EachLayerMarksExactlyTheAtomsOnItsPlane) {
    for (const MarkScene& scene : MarkScenes()) {
        for (int multiple : {0, 1}) {
            CLattice lattice;
            BuildLattice(lattice, scene.description, multiple);
            ASSERT_FALSE(lattice.m_latticeAtoms.IsEmpty()) << scene.name;
            for (const MillerIndices& m : kIndices) {
                SCOPED_TRACE(scene.name + (multiple ? " block (" : " cell (") +
                             std::to_string(m.h) + " " + std::to_string(m.k) + " " +
                             std::to_string(m.l) + ")");
                const MillerFamily family = MillerFamilyOf(lattice, m, multiple);
                const double s = StepOf(family);
                std::vector<int> layersOfAtom(lattice.m_latticeAtoms.GetCount(), 0);
                bool neighboursHoldPoints = false;
                int lastCount = 0;
                for (int n = family.firstLayer; n <= family.lastLayer; ++n) {
                    const int count = MarkMillerPlane(lattice, m, multiple, n);
                    std::vector<CPos> onLayer;
                    std::size_t i = 0;
                    for (const CAtom* atom : lattice.m_latticeAtoms) {
                        const Vec3 f = FractionsOf(lattice, multiple, atom->m_pos);
                        const bool on = std::fabs(ValueOf(m, f) - n * s) < 1e-7;
                        EXPECT_EQ(atom->m_onMillerPlane, on)
                            << "layer " << n << " at " << atom->m_pos;
                        if (on) {
                            onLayer.push_back(atom->m_pos);
                            if (IsLatticePoint(scene.description, f))
                                ++layersOfAtom[i];
                        }
                        ++i;
                    }
                    for (const CAtom* atom : lattice.m_siteAtoms) {
                        const Vec3 f = FractionsOf(lattice, multiple, atom->m_pos);
                        EXPECT_EQ(atom->m_onMillerPlane, std::fabs(ValueOf(m, f) - n * s) < 1e-7)
                            << "site on layer " << n << " at " << atom->m_pos;
                    }
                    EXPECT_EQ(count, static_cast<int>(DistinctCount(onLayer))) << "layer " << n;
                    neighboursHoldPoints = neighboursHoldPoints || (count && lastCount);
                    lastCount = count;
                }
                std::size_t i = 0;
                for (const CAtom* atom : lattice.m_latticeAtoms) {
                    const Vec3 f = FractionsOf(lattice, multiple, atom->m_pos);
                    EXPECT_EQ(layersOfAtom[i++], IsLatticePoint(scene.description, f) ? 1 : 0)
                        << atom->m_pos;
                }
                if (multiple) {
                    EXPECT_TRUE(neighboursHoldPoints);
                }
            }
        }
    }
}

TEST(MillerPlaneTest, ClosePackingInteriorPointLiesOnALayerOnlyWhereItsValueIsWhole) {
    CLattice lattice;
    Build(lattice, kClosePackedHex, 0);
    // (001): halfway between the basal layers; (110): x + y = 1/3 + 2/3 on layer 1.
    EXPECT_EQ(MarkMillerPlane(lattice, {0, 0, 1}, 0, 0), 4);
    EXPECT_EQ(MarkMillerPlane(lattice, {0, 0, 1}, 0, 1), 4);
    EXPECT_EQ(MarkMillerPlane(lattice, {1, 1, 0}, 0, 1), 5);
}

TEST(MillerPlaneTest, MarksClearOutsideTheLayersAndForInvalidIndices) {
    CLattice lattice;
    Build(lattice, kClosePackedCubic, 1, SiteType::Octahedral, SiteFill::All);
    ASSERT_GT(MarkMillerPlane(lattice, {1, 0, 0}, 1, 2), 0);
    auto markedCount = [&] {
        int n = 0;
        for (const AtomList* list : {&lattice.m_latticeAtoms, &lattice.m_siteAtoms})
            for (const CAtom* atom : *list)
                n += atom->m_onMillerPlane;
        return n;
    };
    // The octahedral sites of (100) layer 2 of the block: the x = 1 face and cell centres.
    EXPECT_GT(markedCount(), 14);
    for (const auto& [m, layer] : std::vector<std::pair<MillerIndices, int>>{{{1, 0, 0}, 5},
                                                                             {{1, 0, 0}, -1},
                                                                             {{1, 0, 0}, INT_MAX},
                                                                             {{0, 0, 0}, 0},
                                                                             {{7, 0, 0}, 1}}) {
        lattice.m_latticeAtoms.GetHead()->m_onMillerPlane = true;
        lattice.m_siteAtoms.GetHead()->m_onMillerPlane = true;
        EXPECT_EQ(MarkMillerPlane(lattice, m, 1, layer), 0) << m.h << m.k << m.l << " " << layer;
        EXPECT_EQ(markedCount(), 0);
    }
    MarkMillerPlane(lattice, {1, 1, 1}, 1, 3);
    ClearMillerMarks(lattice);
    EXPECT_EQ(markedCount(), 0);
}

TEST(MillerPlaneTest, InvalidIndicesOrAFlatCellHaveNoLayers) {
    EXPECT_TRUE(IsValidMiller({-6, 6, 0}));
    EXPECT_TRUE(IsValidMiller({0, 0, -1}));
    for (const MillerIndices& m : {MillerIndices{0, 0, 0}, MillerIndices{7, 0, 0},
                                   MillerIndices{0, -7, 1}, MillerIndices{1, 1, INT_MIN}})
        EXPECT_FALSE(IsValidMiller(m));

    CLattice unitCell, flatCell, emptyLattice;
    Build(unitCell, kUnitCubic, 0);
    Build(flatCell, {"Flat", 7, 1, 1.0, 1.0, 1.0, 60, 60, 120}, 0); // c lies in the ab plane
    const std::vector<std::pair<const CLattice*, MillerIndices>> cases = {
        {&unitCell, {0, 0, 0}},
        {&unitCell, {1, 0, 7}},
        {&flatCell, {1, 1, 1}},
        {&emptyLattice, {1, 0, 0}}};
    for (const auto& [lattice, m] : cases) {
        const MillerFamily family = MillerFamilyOf(*lattice, m, 0);
        EXPECT_EQ(family.spacing, 0);
        EXPECT_LT(family.lastLayer, family.firstLayer);
        EXPECT_TRUE(MillerPolygon(*lattice, m, 0, 0).empty());
        const CPos n = MillerNormal(*lattice, m);
        EXPECT_EQ(n.x * n.x + n.y * n.y + n.z * n.z, 0);
    }
}

CPos Along(const CPos& p, const CPos& q) {
    return CPos(q.x - p.x, q.y - p.y, q.z - p.z);
}

CPos CrossOf(const CPos& p, const CPos& q) {
    return CPos(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x);
}

double DotOf(const CPos& p, const CPos& q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}

// Every vertex lies on its plane and on an edge of the cell or block; the
// polygon is convex and runs anticlockwise about the normal; neighbouring
// layers stand one layer spacing apart along the normal.
TEST(MillerPlaneTest, PolygonsAreConvexSectionsOneLayerSpacingApart) {
    std::vector<TestCell> cells = kBravaisCells;
    cells.insert(cells.end(), kRealCells.begin(), kRealCells.end());
    cells.push_back(kClosePackedHex);
    for (const TestCell& cell : cells) {
        for (int multiple : {0, 1}) {
            CLattice lattice;
            Build(lattice, cell, multiple);
            const double extent = multiple ? 2 : 1;
            const double factor = lattice.NormalisationFactor(multiple);
            for (const MillerIndices& m : kIndices) {
                SCOPED_TRACE(std::string(cell.name) + (multiple ? " block (" : " cell (") +
                             std::to_string(m.h) + " " + std::to_string(m.k) + " " +
                             std::to_string(m.l) + ")");
                const MillerFamily family = MillerFamilyOf(lattice, m, multiple);
                const CPos normal = MillerNormal(lattice, m);
                EXPECT_NEAR(DotOf(normal, normal), 1, 1e-12);
                const double s = StepOf(family);
                CPos previous;
                for (int n = family.firstLayer; n <= family.lastLayer; ++n) {
                    const std::vector<CPos> polygon = MillerPolygon(lattice, m, multiple, n);
                    ASSERT_FALSE(polygon.empty()) << "layer " << n;
                    for (const CPos& p : polygon) {
                        const Vec3 f = FractionsOf(lattice, multiple, p);
                        EXPECT_NEAR(ValueOf(m, f), n * s, 1e-9) << "layer " << n;
                        int onFaces = 0;
                        for (double x : f) {
                            EXPECT_GE(x, -1e-9);
                            EXPECT_LE(x, extent + 1e-9);
                            onFaces += std::fabs(x) < 1e-9 || std::fabs(x - extent) < 1e-9;
                        }
                        EXPECT_GE(onFaces, 2) << "layer " << n << " at " << p;
                    }
                    EXPECT_EQ(DistinctCount(polygon), polygon.size());
                    if (polygon.size() >= 3) {
                        for (std::size_t i = 0; i < polygon.size(); ++i) {
                            const CPos& p = polygon[i];
                            const CPos& q = polygon[(i + 1) % polygon.size()];
                            const CPos& r = polygon[(i + 2) % polygon.size()];
                            EXPECT_GT(DotOf(CrossOf(Along(p, q), Along(q, r)), normal), 0)
                                << "layer " << n << " turns the wrong way at " << q;
                        }
                    }
                    if (n > family.firstLayer) {
                        EXPECT_NEAR(DotOf(Along(previous, polygon.front()), normal),
                                    family.layerSpacing * factor, 1e-12);
                    }
                    previous = polygon.front();
                }
            }
        }
    }
}

struct SectionCase {
    const char* name;
    MillerIndices m;
    int multiple, layer;
    std::size_t vertices;
};

// The section's shape in the unit cube: the plane through an edge, a face, the
// triangle and the hexagon across the diagonal, a corner alone.
TEST(MillerPlaneTest, SectionsOfTheCubeHaveTheirVertexCounts) {
    const SectionCase cases[] = {
        {"edge", {1, 1, 0}, 0, 0, 2},          {"face", {1, 0, 0}, 0, 1, 4},
        {"rectangle", {1, 1, 0}, 0, 1, 4},     {"triangle", {1, 1, 1}, 0, 1, 3},
        {"corner", {1, 1, 1}, 0, 3, 1},        {"hexagon", {1, 1, 1}, 1, 3, 6},
        {"pentagon", {3, 2, 2}, 0, 4, 5},      {"blockFace", {0, 0, 1}, 1, 2, 4},
        {"blockCorner", {-1, 1, 1}, 1, -2, 1},
    };
    CLattice cell, block;
    Build(cell, kUnitCubic, 0);
    Build(block, kUnitCubic, 1);
    for (const SectionCase& c : cases)
        EXPECT_EQ(MillerPolygon(c.multiple ? block : cell, c.m, c.multiple, c.layer).size(),
                  c.vertices)
            << c.name;
}

} // namespace
