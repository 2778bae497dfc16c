// Every build replaces the previous scene completely.
#include "LatticeFixtures.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <tuple>

namespace {
std::atomic<long> g_liveAllocations{0};
}

// Counts live heap objects, so a scene object that a rebuild forgets shows up.
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++g_liveAllocations;
    return p;
}
void operator delete(void* p) noexcept {
    if (p) {
        --g_liveAllocations;
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

const TestCell kSodiumChloride = {"SodiumChloride", 1, 4, 5.6278, 5.6278, 5.6278, 90, 90, 90};

struct Counts {
    std::size_t atoms, rodsA, rodsB, rodsC, sites, axes, edges;
    bool operator==(const Counts& o) const {
        return atoms == o.atoms && rodsA == o.rodsA && rodsB == o.rodsB && rodsC == o.rodsC &&
               sites == o.sites && axes == o.axes && edges == o.edges;
    }
};

Counts CountsOf(const CLattice& l) {
    return {l.m_latticeAtoms.GetCount(), l.m_edgeRodsA.GetCount(), l.m_edgeRodsB.GetCount(),
            l.m_edgeRodsC.GetCount(),    l.m_siteAtoms.GetCount(), l.m_siteAxes.GetCount(),
            l.m_siteEdges.GetCount()};
}

TEST(RebuildTest, SwitchingBlockSizeLeavesNothingOfTheOldScene) {
    CLattice fresh;
    Build(fresh, kSodiumChloride, 0, 2, 4);
    const Counts oneCell = CountsOf(fresh);

    CLattice lattice;
    Build(lattice, kSodiumChloride, 1, 2, 4);
    Build(lattice, kSodiumChloride, 0, 2, 4);
    EXPECT_TRUE(CountsOf(lattice) == oneCell);
    // Nothing of the block, whose outer points lie at +-1/3, survives in the cell
    // (polyhedron corners may lie outside it).
    std::vector<CPos> points = Positions(lattice.m_latticeAtoms);
    for (const CPos& p : Positions(lattice.m_siteAtoms))
        points.push_back(p);
    for (const CPos& p : points)
        EXPECT_LE(std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}), 0.25 + 1e-15) << p;
}

TEST(RebuildTest, RepeatedRebuildsHoldNoExtraObjects) {
    CLattice lattice;
    Build(lattice, kSodiumChloride, 1, 2, 4);
    const long live = g_liveAllocations;
    for (int i = 0; i < 5; ++i) {
        Build(lattice, kClosePackedHex, 0, 3, 4);
        Build(lattice, kSodiumChloride, 1, 2, 4);
    }
    EXPECT_EQ(g_liveAllocations, live);
}

TEST(RebuildTest, ClearingAndDestructionDeleteEveryObject) {
    const long before = g_liveAllocations;
    {
        CLattice lattice;
        Build(lattice, kSodiumChloride, 1, 2, 4);
        EXPECT_GT(g_liveAllocations, before + 1000);
    }
    EXPECT_EQ(g_liveAllocations, before);
}

// Every field comes back as it went in, so that building from what is read back
// (as the view's rebuild does) shows the same structure. Each field has a value
// of its own: one left out or read from its neighbour shows.
TEST(RebuildTest, TheDescriptionReadBackIsTheOneBuiltFrom) {
    LatticeDescription in;
    in.name = L"name";
    in.formula = L"formula";
    in.latticeLabel = L"lattice label";
    in.siteLabel = L"site label";
    in.mineral = L"mineral";
    in.structure = L"structure";
    in.imageFile = L"image.jpg";
    in.caption = L"caption";
    in.system = 6;
    in.centering = 3;
    in.siteType = 2;
    in.siteFill = 4;
    in.latticeRadius = 1.25;
    in.siteRadius = 0.75;
    in.a = 5.5;
    in.b = 4.5;
    in.c = 3.5;
    in.alpha = 91;
    in.beta = 92;
    in.gamma = 93;
    CLattice lattice;
    BuildLattice(lattice, in, 1);
    const LatticeDescription out = DescriptionOf(lattice);
    const auto fields = [](const LatticeDescription& d) {
        return std::tie(d.name, d.formula, d.latticeLabel, d.siteLabel, d.mineral, d.structure,
                        d.imageFile, d.caption, d.system, d.centering, d.siteType, d.siteFill,
                        d.latticeRadius, d.siteRadius, d.a, d.b, d.c, d.alpha, d.beta, d.gamma);
    };
    EXPECT_TRUE(fields(out) == fields(in));
}

// An object whose quadric could not be made is destroyed without touching GLU.
TEST(RebuildTest, ObjectsWithoutQuadricAreDeletedSafely) {
    AtomList atoms;
    RodList rods;
    auto* atom = new CAtom(CPos(1, 2, 3));
    const double none[3] = {0, 0, 0};
    auto* rod = new CRod(CPos(), 1.0, none, none);
    EXPECT_NE(atom->m_quadric, nullptr);
    EXPECT_EQ(atom->m_plane, 0);
    EXPECT_EQ(atom->m_planeLayer, 0);
    gluDeleteQuadric(atom->m_quadric);
    atom->m_quadric = nullptr;
    gluDeleteQuadric(rod->m_quadric);
    rod->m_quadric = nullptr;
    atoms.Append(atom);
    rods.Append(rod);
    atoms.Append(nullptr); // a failed allocation is skipped
    EXPECT_EQ(atoms.GetCount(), 1u);
    atoms.Clear();
    rods.Clear();
    EXPECT_TRUE(atoms.IsEmpty());
}

} // namespace
