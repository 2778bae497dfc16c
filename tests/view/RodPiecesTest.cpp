// Which stretches of a rod stay once the parts inside the atoms drawn over it
// are cut away.
#include "RodPieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One row of the table below. The from and to values in expected are distances along the axis from
// the start of the rod, listed in ascending order because the test compares them index by index.
struct RodCase {
    const char* name;
    std::vector<Ball> balls;
    double margin;
    std::vector<RodPiece> expected;
};

// A rod of length 1 along x with radius 0.1.
const RodAxis kRod{{0, 0, 0}, {1, 0, 0}};
constexpr double kRadius = 0.1;
// With this margin r - margin is minus infinity, whose square is plus infinity, so a cut that
// squared before looking at the sign would remove the whole rod instead of nothing.
constexpr double kNoCut = std::numeric_limits<double>::infinity();

// The half length hidden by a ball on the axis: sqrt((r - margin)^2 - 0.1^2).
double Half(double r, double margin) {
    // The rim of a cross section is the last part to enter the ball, hence the kRadius term.
    // Half(0.3, 0) is sqrt(0.09 - 0.01), about 0.283. Below r - margin = 0.1 the root is NaN, so
    // such cases write their pieces out.
    return std::sqrt((r - margin) * (r - margin) - kRadius * kRadius);
}

TEST(RodPieces, CutsWhatLiesInsideTheAtoms) {
    // In the overlapping case both halves are sqrt(0.0625 - 0.01), about 0.229, so the cuts
    // 0.171..0.629 and 0.371..0.829 must merge into one, leaving no piece between them.
    const RodCase cases[] = {
        {"no atoms", {}, 0, {{0, 1}}},
        {"atoms at both ends",
         {{0, 0, 0, 0.3}, {1, 0, 0, 0.3}},
         0,
         {{Half(0.3, 0), 1 - Half(0.3, 0)}}},
        {"and one in the middle",
         {{0, 0, 0, 0.3}, {0.5, 0, 0, 0.2}, {1, 0, 0, 0.3}},
         0.05,
         {{Half(0.3, 0.05), 0.5 - Half(0.2, 0.05)}, {0.5 + Half(0.2, 0.05), 1 - Half(0.3, 0.05)}}},
        {"atoms that meet hide it all", {{0, 0, 0, 0.6}, {1, 0, 0, 0.6}}, 0, {}},
        {"an atom thinner than the rod cuts nothing", {{0.5, 0, 0, 0.09}}, 0, {{0, 1}}},
        {"the margin takes the thin one too", {{0.5, 0, 0, 0.2}}, 0.11, {{0, 1}}},
        {"an infinite margin cuts nothing", {{0.5, 0, 0, 0.4}}, kNoCut, {{0, 1}}},
        // Off the axis by e, the cut is sqrt((r - margin)^2 - (e + 0.1)^2).
        {"an atom beside the axis",
         {{0.5, 0.2, 0, 0.5}},
         0,
         {{0, 0.5 - std::sqrt(0.25 - 0.09)}, {0.5 + std::sqrt(0.25 - 0.09), 1}}},
        {"an atom past the end", {{1.5, 0, 0, 0.3}}, 0, {{0, 1}}},
        {"atoms out of order and overlapping",
         {{0.6, 0, 0, 0.25}, {0.4, 0, 0, 0.25}},
         0,
         {{0, 0.4 - Half(0.25, 0)}, {0.6 + Half(0.25, 0), 1}}},
    };
    // Shared by all cases, so the call has to replace what the case before left here.
    std::vector<RodPiece> pieces;
    for (const RodCase& c : cases) {
        VisibleRodPieces(kRod, kRadius, c.balls, c.margin, pieces);
        // Fatal on purpose: the loop below indexes expected by the size of pieces.
        ASSERT_EQ(pieces.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].from, c.expected[i].from, 1e-9) << c.name << ", piece " << i;
            EXPECT_NEAR(pieces[i].to, c.expected[i].to, 1e-9) << c.name << ", piece " << i;
        }
    }
}

// Every point of the tube outside the pieces lies inside some ball by the margin.
TEST(RodPieces, EveryCutPointOfTheTubeIsDeepInsideAnAtom) {
    const RodAxis slanted{{0.1f, -0.2f, 0.3f}, {0.9f, 0.5f, -0.4f}};
    const std::vector<Ball> balls = {{0.1, -0.2, 0.3, 0.35},
                                     {0.5, 0.15, -0.05, 0.22},
                                     {0.55, 0.1, 0.0, 0.2},
                                     {0.9, 0.5, -0.4, 0.3},
                                     {0.3, 0.3, 0.3, 0.25}};
    const double margin = 0.02;
    std::vector<RodPiece> pieces;
    VisibleRodPieces(slanted, kRadius, balls, margin, pieces);
    ASSERT_FALSE(pieces.empty());
    // The end of slanted minus its start, written out; it has to change along with the rod, and u
    // has to stay at right angles to it.
    const double d[3] = {0.8, 0.7, -0.7};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Two unit vectors across the axis.
    const double u[3] = {0.7 / std::sqrt(1.13), -0.8 / std::sqrt(1.13), 0};
    // The cross product of d and u, divided by the length of d, which makes it a unit vector.
    const double w[3] = {(d[1] * u[2] - d[2] * u[1]) / length, (d[2] * u[0] - d[0] * u[2]) / length,
                         (d[0] * u[1] - d[1] * u[0]) / length};
    int cutPoints = 0;
    for (int i = 0; i <= 400; ++i) {
        const double s = length * i / 400;
        bool kept = false;
        for (const RodPiece& p : pieces)
            kept = kept || (s >= p.from && s <= p.to);
        // Kept stretches go unchecked, so this test catches cutting too much, not too little; the
        // table above pins the exact ends.
        if (kept)
            continue;
        // Sixteen points around the rim, 22.5 degrees apart. Each may lie in a different ball.
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.141592653589793 / 8;
            double point[3];
            for (int j = 0; j < 3; ++j)
                point[j] = slanted.start[j] + d[j] * s / length +
                           kRadius * (std::cos(a) * u[j] + std::sin(a) * w[j]);
            bool inside = false;
            for (const Ball& b : balls) {
                const double dx = point[0] - b.x, dy = point[1] - b.y, dz = point[2] - b.z;
                inside =
                    inside || std::sqrt(dx * dx + dy * dy + dz * dz) <= b.radius - margin + 1e-9;
            }
            EXPECT_TRUE(inside) << "at " << s << ", angle " << a;
            ++cutPoints;
        }
    }
    // Guards against passing without a single point checked, as would happen if nothing were cut.
    EXPECT_GT(cutPoints, 0);
}

} // namespace
