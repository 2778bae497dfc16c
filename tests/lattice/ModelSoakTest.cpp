// Twenty rounds of what a long session asks of the model: every structure of the
// menus in one cell and in the block, and the close packings in every site and
// plane state the program can hand over. Each round must give the same scenes,
// bit for bit, and leave the heap no larger than the first round did.
#include "Catalogue.h"
#include "CatalogueDescription.h"
#include "Lattice.h"
#include "LatticeCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

#ifdef SOAK_UNDER_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC 12 ships the runtime function but not its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace {

constexpr int kPasses = 20;
constexpr long long kAllowedGrowth = 1 << 20;

// Bytes the program holds on the heap; ASan's allocator replaces malloc's. Blocks
// past malloc's mmap threshold are not in uordblks, so they are added.
long long HeapInUse() {
#ifdef SOAK_UNDER_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

// FNV-1a over the exact bits of every value, with a count of the objects fed in.
class Fingerprint {
public:
    void Word(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (word >> (8 * i)) & 0xff;
            m_hash *= 0x100000001b3ull;
        }
    }
    void Number(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Word(bits);
    }
    void Code(int value) { Word(static_cast<std::uint32_t>(value)); }
    void Point(const CPos& p) {
        Number(p.x);
        Number(p.y);
        Number(p.z);
    }
    void Object() { ++m_count; }

    std::uint64_t m_hash = 0xcbf29ce484222325ull;
    std::size_t m_count = 0;
};

enum class Part { Frame, LatticeAtoms, RodsA, RodsB, RodsC, SiteAtoms, SiteAxes, SiteEdges, Marks };
const char* const kPartNames[] = {"frame",     "lattice atoms", "rods a",
                                  "rods b",    "rods c",        "site atoms",
                                  "site axes", "site edges",    "plane marks"};

// Where in the round a fingerprint was taken; shown is a mask of plane families.
struct Step {
    int row, multiple, siteType, siteFill, shown, layer;
};

struct Print {
    Step step;
    Part part;
    std::size_t count;
    std::uint64_t hash;
};

void AddAtoms(Fingerprint& f, const AtomList& atoms) {
    for (const CAtom* atom : atoms) {
        f.Object();
        f.Point(atom->m_pos);
        f.Code(atom->m_plane);
        f.Code(atom->m_planeLayer);
    }
}

void AddRods(Fingerprint& f, const RodList& rods) {
    for (const CRod* rod : rods) {
        f.Object();
        f.Point(rod->m_pos);
        f.Number(rod->m_length);
        for (int i = 0; i < 3; ++i) {
            f.Number(rod->m_baseRot[i]);
            f.Number(rod->m_cellRot[i]);
        }
    }
}

void AddLines(Fingerprint& f, const LineList& lines) {
    for (const CLine* line : lines) {
        f.Object();
        f.Point(line->m_from);
        f.Point(line->m_to);
    }
}

void AddFrame(Fingerprint& f, const CLattice& l) {
    f.Object();
    for (int code : {l.m_system, l.m_centering, l.m_siteType, l.m_siteFill})
        f.Code(code);
    for (double value : {l.m_scale, l.m_latticeRadius, l.m_siteRadius, l.m_a, l.m_b, l.m_c})
        f.Number(value);
}

void AddMarks(Fingerprint& f, const AtomList& atoms) {
    for (const CAtom* atom : atoms) {
        f.Object();
        f.Code(atom->m_plane);
        f.Code(atom->m_planeLayer);
    }
}

class Round {
public:
    explicit Round(std::size_t expected) { m_prints.reserve(expected); }

    void Scene(const CLattice& l, const Step& step) {
        Take(step, Part::Frame, [&](Fingerprint& f) { AddFrame(f, l); });
        Take(step, Part::LatticeAtoms, [&](Fingerprint& f) { AddAtoms(f, l.m_latticeAtoms); });
        Take(step, Part::RodsA, [&](Fingerprint& f) { AddRods(f, l.m_edgeRodsA); });
        Take(step, Part::RodsB, [&](Fingerprint& f) { AddRods(f, l.m_edgeRodsB); });
        Take(step, Part::RodsC, [&](Fingerprint& f) { AddRods(f, l.m_edgeRodsC); });
        Take(step, Part::SiteAtoms, [&](Fingerprint& f) { AddAtoms(f, l.m_siteAtoms); });
        Take(step, Part::SiteAxes, [&](Fingerprint& f) { AddLines(f, l.m_siteAxes); });
        Take(step, Part::SiteEdges, [&](Fingerprint& f) { AddLines(f, l.m_siteEdges); });
        ++m_builds;
    }

    void Marks(const CLattice& l, const Step& step) {
        Take(step, Part::Marks, [&](Fingerprint& f) { AddMarks(f, l.m_latticeAtoms); });
        ++m_markings;
    }

    std::size_t Objects() const {
        std::size_t n = 0;
        for (const Print& p : m_prints)
            n += p.count;
        return n;
    }

    std::vector<Print> m_prints;
    int m_builds = 0, m_markings = 0;

private:
    template <class Add> void Take(const Step& step, Part part, Add add) {
        Fingerprint f;
        add(f);
        m_prints.push_back({step, part, f.m_count, f.m_hash});
    }
};

// The packings' radii and first site codes as loading one sets them.
LatticeDescription PackingDescription(const CatalogueRow& row) {
    LatticeDescription d = DescriptionOf(row);
    const double r = std::sqrt(2.0);
    d.latticeRadius = r * 0.25;
    d.siteRadius = (1.0 - r * 0.5) * 0.5;
    d.siteType = SiteType::Tetrahedral;
    d.siteFill = SiteFill::One;
    return d;
}

// The structure on show with other site codes, read back from the lattice as the
// view's rebuild does.
LatticeDescription Rebuilt(const CLattice& lattice, int siteType, int siteFill) {
    LatticeDescription d = DescriptionOf(lattice);
    d.siteType = siteType;
    d.siteFill = siteFill;
    return d;
}

// The layers the view steps through (1 to its last), and those it can hand over
// past either end: a layer kept from the other block size, 0 and a huge one from
// a scene file.
std::vector<int> LayersToTry(int system, int multiple) {
    const int last = system == LatticeSystem::Cubic ? (multiple ? 7 : 4) : (multiple ? 5 : 3);
    std::vector<int> layers = {0};
    for (int layer = 1; layer <= last + 1; ++layer)
        layers.push_back(layer);
    layers.push_back(INT_MAX);
    return layers;
}

// Each family alone, then all four at once (where atoms get the mark of two planes).
void MarkEveryLayer(CLattice& lattice, Round& round, const Step& scene) {
    for (int layer : LayersToTry(lattice.m_system, scene.multiple)) {
        const int layers[4] = {layer, layer, layer, layer};
        for (int mask : {1, 2, 4, 8, 15}) {
            const int shown[4] = {mask & 1, (mask >> 1) & 1, (mask >> 2) & 1, (mask >> 3) & 1};
            lattice.MarkPlanes(scene.multiple, shown, layers);
            Step step = scene;
            step.shown = mask;
            step.layer = layer;
            round.Marks(lattice, step);
        }
    }
}

void RunRound(CLattice& lattice, Round& round) {
    const int noPlanes[4] = {0, 0, 0, 0}, firstLayers[4] = {1, 1, 1, 1};
    for (int row = 0; row < kCatalogueSize; ++row) {
        for (int multiple : {0, 1}) {
            const Step step = {row, multiple, kCatalogue[row].siteType, kCatalogue[row].siteFill,
                               0,   1};
            BuildLattice(lattice, DescriptionOf(kCatalogue[row]), multiple);
            round.Scene(lattice, step);
            lattice.MarkPlanes(multiple, noPlanes, firstLayers);
            round.Marks(lattice, step);
        }
    }
    for (int row = 0; row < kCatalogueSize; ++row) {
        if (kCatalogue[row].kind == EntryKind::Ordinary)
            continue;
        for (int multiple : {0, 1}) {
            BuildLattice(lattice, PackingDescription(kCatalogue[row]), multiple);
            for (int siteType = SiteType::None; siteType <= SiteType::Tetrahedral; ++siteType) {
                for (int siteFill = SiteFill::None; siteFill <= SiteFill::All; ++siteFill) {
                    BuildLattice(lattice, Rebuilt(lattice, siteType, siteFill), multiple);
                    const Step step = {row, multiple, siteType, siteFill, 0, 0};
                    round.Scene(lattice, step);
                    MarkEveryLayer(lattice, round, step);
                }
            }
        }
    }
}

std::string Describe(const Print& p) {
    const Step& s = p.step;
    char text[200];
    std::snprintf(text, sizeof text, "%s, %s, sites %d/%d, planes %d layer %d: %s",
                  kCatalogue[s.row].entry, s.multiple ? "block" : "cell", s.siteType, s.siteFill,
                  s.shown, s.layer, kPartNames[static_cast<int>(p.part)]);
    return text;
}

// Reports the first difference of a round and how many prints differ in all.
void ExpectSameAs(const Round& first, const Round& round, int pass) {
    ASSERT_EQ(round.m_prints.size(), first.m_prints.size()) << "pass " << pass;
    int differences = 0;
    for (std::size_t i = 0; i < first.m_prints.size(); ++i) {
        const Print &a = first.m_prints[i], &b = round.m_prints[i];
        if (a.count == b.count && a.hash == b.hash)
            continue;
        if (differences++ == 0)
            ADD_FAILURE() << "pass " << pass << " differs from pass 1 at " << Describe(a)
                          << " (count " << b.count << ", was " << a.count << ")";
    }
    EXPECT_EQ(differences, 0) << "pass " << pass;
}

TEST(ModelSoakTest, TwentyPassesGiveTheSameScenesAndHoldTheHeap) {
    int packings = 0;
    for (const CatalogueRow& row : kCatalogue)
        packings += row.kind != EntryKind::Ordinary;
    ASSERT_EQ(packings, 2);

    const auto start = std::chrono::steady_clock::now();
    CLattice lattice; // one for the whole session, as the view keeps it
    Round first(0);
    RunRound(lattice, first);
    const long long afterFirst = HeapInUse();

    std::size_t compared = 0;
    for (int pass = 2; pass <= kPasses; ++pass) {
        Round round(first.m_prints.size());
        RunRound(lattice, round);
        ExpectSameAs(first, round, pass);
        compared += round.Objects();
    }
    const long long growth = HeapInUse() - afterFirst;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("model soak: %d passes, %d structures each (%d builds, %d plane markings), %zu "
                "objects compared, growth %lld bytes, %.2f s\n",
                kPasses, kCatalogueSize, first.m_builds, first.m_markings, compared, growth,
                seconds);
    EXPECT_LT(growth, kAllowedGrowth);
}

} // namespace
