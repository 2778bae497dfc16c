// The colour-blind-safe scheme keeps every colour the picture tells apart
// distinct for dichromats, measured by CIEDE2000 on Machado's simulations; and
// those measures themselves, against published values.
#include "ColourDifference.h"
#include "Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

using colour::Lab;
using colour::Srgb;
using colour::Vision;

namespace {

// The least difference the picture's colours must keep from one another.
constexpr double kDistinct = 10;

struct NamedColour {
    const char* name;
    Srgb rgb;
};

// What a scheme draws each kind of atom in: the diffuse colour, which a lit
// sphere shows most of. The rods along a, b and c take planes 1 to 3.
std::vector<NamedColour> PictureColours(int scheme) {
    Material m[kMaterialCount];
    std::copy(std::begin(kStartMaterials), std::end(kStartMaterials), m);
    ApplyColorScheme(m, scheme);
    const struct {
        const char* name;
        int material;
    } kinds[] = {
        {"lattice atoms", kLatticeAtomMaterial},
        {"site atoms", kSiteAtomMaterial},
        {"plane 1 and rods along a", kPlane1Material},
        {"plane 2 and rods along b", kPlane2Material},
        {"plane 3 and rods along c", kPlane3Material},
        {"plane 4", kPlane4Material},
        {"atoms on two or more planes", kManyPlanesMaterial},
        {"Miller plane", kMillerPlaneMaterial},
    };
    std::vector<NamedColour> colours;
    for (const auto& kind : kinds) {
        const float* d = m[kind.material].diffuse;
        colours.push_back({kind.name, {d[0], d[1], d[2]}});
    }
    return colours;
}

struct ClosestPair {
    double difference = 1e9;
    std::string pair;
};

ClosestPair Closest(const std::vector<NamedColour>& colours, Vision vision) {
    ClosestPair closest;
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const double d = colour::Difference(colours[i].rgb, colours[j].rgb, vision);
            if (d < closest.difference)
                closest = {d, std::string(colours[i].name) + " / " + colours[j].name};
        }
    return closest;
}

} // namespace

// Rows of Table 1 of Sharma, Wu and Dalal (2005), the hue-averaging turns near
// 0 and 180 degrees among them, each pair both ways round.
TEST(ColourDifference, Ciede2000MatchesSharmasTestData) {
    struct Row {
        Lab one, two;
        double expected;
    };
    const Row rows[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "expected " << row.expected);
        EXPECT_NEAR(colour::Ciede2000(row.one, row.two), row.expected, 5e-5);
        EXPECT_NEAR(colour::Ciede2000(row.two, row.one), row.expected, 5e-5);
    }
    EXPECT_EQ(colour::Ciede2000({40, 10, -20}, {40, 10, -20}), 0);
}

// Published CIELAB values of the sRGB primaries and greys (D65).
TEST(ColourDifference, LabOfSrgbMatchesPublishedValues) {
    struct Row {
        Srgb rgb;
        Lab expected;
    };
    const Row rows[] = {
        {{1, 0, 0}, {53.2408, 80.0925, 67.2032}},   {{0, 1, 0}, {87.7347, -86.1827, 83.1793}},
        {{0, 0, 1}, {32.2970, 79.1875, -107.8602}}, {{1, 1, 1}, {100, 0, 0}},
        {{0.5, 0.5, 0.5}, {53.3890, 0, 0}},         {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rgb.r << ", " << row.rgb.g << ", " << row.rgb.b);
        const Lab lab = colour::LabOf(row.rgb);
        EXPECT_NEAR(lab.L, row.expected.L, 2e-3);
        EXPECT_NEAR(lab.a, row.expected.a, 2e-3);
        EXPECT_NEAR(lab.b, row.expected.b, 2e-3);
    }
    // The standard's two pieces meet 3e-8 apart at the joint.
    for (const double v : {0.0, 0.02, 0.04045, 0.2, 0.7, 1.0})
        EXPECT_NEAR(colour::Encoded(colour::Linear(v)), v, 1e-7) << v;
}

// Machado's matrices as published keep greys grey (each row sums to 1), and
// those of the two red-green dichromacies squash colour into a plane, as a
// missing cone does (they are singular). Simulation clamps what falls outside
// the screen's range.
TEST(ColourDifference, MachadoMatricesKeepGreysAndFlattenRedGreen) {
    for (const Vision vision : colour::kVisions) {
        SCOPED_TRACE(colour::NameOf(vision));
        const colour::Matrix3& m = colour::SimulationMatrix(vision);
        for (const auto& row : m)
            EXPECT_NEAR(row[0] + row[1] + row[2], 1, 2e-6);
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        if (vision == Vision::Protanopia || vision == Vision::Deuteranopia)
            EXPECT_NEAR(det, 0, 1e-6);
        else
            EXPECT_GT(det, 0.2);
        const Srgb grey = colour::Simulated({0.5, 0.5, 0.5}, vision);
        EXPECT_NEAR(grey.r, 0.5, 1e-5);
        EXPECT_NEAR(grey.g, 0.5, 1e-5);
        EXPECT_NEAR(grey.b, 0.5, 1e-5);
    }
    // Blue's red comes out below zero for a tritanope and is clamped to nothing.
    EXPECT_EQ(colour::Simulated({0, 0, 1}, Vision::Tritanopia).r, 0);
}

// Every two colours of the colour-blind-safe scheme differ by at least
// kDistinct in normal vision and in each dichromacy; the start colours of the
// planes do so in normal vision only (green and yellow run together for a
// protanope), which is what the scheme is for. The closest pairs are printed,
// with the least difference of any colour from the backgrounds: grey, and
// presentation mode's white and black.
TEST(ColourVisionScheme, EveryPairStaysDistinctForEachDichromacy) {
    ASSERT_LT(kColourBlindSafeScheme, kColorSchemeCount);
    const std::vector<NamedColour> colours = PictureColours(kColourBlindSafeScheme);
    for (const Vision vision : colour::kVisions) {
        const ClosestPair closest = Closest(colours, vision);
        std::printf("[ measured ] %s: least CIEDE2000 %.2f (%s)\n", colour::NameOf(vision),
                    closest.difference, closest.pair.c_str());
        EXPECT_GE(closest.difference, kDistinct) << colour::NameOf(vision) << ": " << closest.pair;

        const NamedColour backgrounds[] = {{"grey", {0.5019608, 0.5019608, 0.5019608}},
                                           {"white", {1, 1, 1}},
                                           {"black", {0, 0, 0}}};
        for (const NamedColour& background : backgrounds) {
            ClosestPair nearest;
            for (const NamedColour& c : colours) {
                const double d = colour::Difference(c.rgb, background.rgb, vision);
                if (d < nearest.difference)
                    nearest = {d, c.name};
            }
            std::printf("             on %s: %.2f (%s)\n", background.name, nearest.difference,
                        nearest.pair.c_str());
        }
    }
    // The start colours of the planes, which every other scheme keeps.
    const std::vector<NamedColour> all = PictureColours(0);
    const std::vector<NamedColour> planes(all.begin() + 2, all.end());
    EXPECT_GE(Closest(planes, Vision::Normal).difference, kDistinct);
    const ClosestPair start = Closest(planes, Vision::Protanopia);
    EXPECT_LT(start.difference, kDistinct) << start.pair;
}
