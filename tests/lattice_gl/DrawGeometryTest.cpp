// What CAtom::Draw and CRod::Draw put on screen, read back through GL feedback
// in the caller's model coordinates.

#include "Atom.h"
#include "GlFixture.h"
#include "Rod.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

// Vertices come back as single-precision window coordinates, so the comparison is coarse. Over a
// viewport 1024 pixels wide and 2 units across, 1e-3 is about half a pixel.
constexpr double kTolerance = 1e-3;
constexpr double kPi = 3.14159265358979323846;

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected) {
    const double d = Length(actual - expected);
    if (d <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << d << " from ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

bool HasVertexNear(const std::vector<Vec3>& vertices, const Vec3& point) {
    return std::any_of(vertices.begin(), vertices.end(),
                       [&](const Vec3& v) { return Length(v - point) <= kTolerance; });
}

using DrawGeometryTest = GlTest;

TEST_F(DrawGeometryTest, DrawStyleSelectsLinesOrPolygons) {
    // One atom drawn in turn: the style must be set on every Draw, not once.
    CAtom atom(CPos(0.1, -0.2, 0.05));
    const double zero[3] = {0.0, 0.0, 0.0};
    CRod rod(CPos(0.1, -0.2, 0.05), 0.5, zero, zero);
    struct Case {
        const char* name;
        int style; // -1 for the rod, which is always filled
        bool lines;
    };
    // The wire style comes before and after the filled one, so a style that stuck from an earlier
    // Draw would show up in either direction. The rod follows a wire sphere and must still come
    // out filled.
    const Case cases[] = {{"wire sphere", GLU_LINE, true},
                          {"filled sphere", GLU_FILL, false},
                          {"wire sphere again", GLU_LINE, true},
                          {"rod", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Feedback fb = Capture([&] {
            if (c.style < 0)
                rod.Draw(0.02, 8);
            else
                atom.Draw(c.style, 12, 6, 0.3);
        });
        // Feedback marks a segment that restarts the line stipple with GL_LINE_RESET_TOKEN and
        // other segments with GL_LINE_TOKEN, so both are needed for the number of lines.
        const int lines = fb.Count(GL_LINE_TOKEN) + fb.Count(GL_LINE_RESET_TOKEN);
        const int polygons = fb.Count(GL_POLYGON_TOKEN);
        if (c.lines) {
            EXPECT_GT(lines, 0);
            EXPECT_EQ(polygons, 0);
        } else {
            EXPECT_GT(polygons, 0);
            EXPECT_EQ(lines, 0);
        }
        EXPECT_EQ(fb.Count(GL_POINT_TOKEN), 0);
    }
}

TEST_F(DrawGeometryTest, SphereIsCentredAtItsPositionWithTheGivenRadius) {
    const Vec3 centre{0.1, -0.2, 0.05};
    const double radius = 0.3;
    CAtom atom(CPos(centre.x, centre.y, centre.z));
    const std::vector<Vec3> vertices =
        Capture([&] { atom.Draw(GLU_FILL, 24, 12, radius); }).AllVertices();
    ASSERT_FALSE(vertices.empty());
    // Only the facets of a tessellated sphere cut inside it; its vertices lie on the surface, so
    // each one must be a radius away from the centre.
    for (const Vec3& v : vertices)
        ASSERT_NEAR(Length(v - centre), radius, kTolerance);
}

TEST_F(DrawGeometryTest, SpherePolesLieAlongModelY) {
    // With an odd number of stacks no vertex lies on the equator, so the only
    // vertices a radius away along an axis are the poles.
    const Vec3 centre{0.1, -0.2, 0.05};
    const double r = 0.3;
    CAtom atom(CPos(centre.x, centre.y, centre.z));
    // Seven stacks put the rings nearest the equator at about 77 and 103 degrees from the pole,
    // some 0.067 off the equator for this radius and far beyond the tolerance. A GLU sphere has
    // its poles on its own z axis, so finding them on y shows that the sphere was turned.
    const std::vector<Vec3> vertices = Capture([&] { atom.Draw(GLU_LINE, 8, 7, r); }).AllVertices();
    ASSERT_FALSE(vertices.empty());
    EXPECT_TRUE(HasVertexNear(vertices, centre + Vec3{0, r, 0}));
    EXPECT_TRUE(HasVertexNear(vertices, centre + Vec3{0, -r, 0}));
    EXPECT_FALSE(HasVertexNear(vertices, centre + Vec3{0, 0, r}));
    EXPECT_FALSE(HasVertexNear(vertices, centre + Vec3{0, 0, -r}));
    EXPECT_FALSE(HasVertexNear(vertices, centre + Vec3{r, 0, 0}));
    EXPECT_FALSE(HasVertexNear(vertices, centre + Vec3{-r, 0, 0}));
}

TEST_F(DrawGeometryTest, RodRunsFromItsPositionAlongItsRotatedAxis) {
    struct Case {
        const char* name;
        double base[3];
        double cell[3];
        Vec3 direction;
    };
    const double c120 = std::cos(120.0 * kPi / 180.0);
    const double s120 = std::sin(120.0 * kPi / 180.0);
    // Base angles act on the rod's z axis before the cell angles. In the third row a turn of 270
    // degrees about x takes z to y, and 30 degrees about z then takes y to (cos 120, sin 120, 0).
    const Case cases[] = {
        {"no rotation", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
        {"base about y", {0, 90, 0}, {0, 0, 0}, {1, 0, 0}},
        {"base about x, then cell about z", {270, 0, 0}, {0, 0, 30}, {c120, s120, 0}},
        // Rx(90) Ry(90) z = x, while Ry(90) Rx(90) z = -y.
        {"cell about x then y", {0, 0, 0}, {90, 90, 0}, {1, 0, 0}},
    };
    const Vec3 start{0.1, -0.2, 0.05};
    const double length = 0.5;
    const double radius = 0.005;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRod rod(CPos(start.x, start.y, start.z), length, c.base, c.cell);
        const std::vector<Vec3> vertices = Capture([&] { rod.Draw(radius, 16); }).AllVertices();
        ASSERT_FALSE(vertices.empty());

        std::vector<Vec3> startRing;
        std::vector<Vec3> endRing;
        for (const Vec3& v : vertices) {
            // The distance along the expected axis sorts vertices into the two ends, with the cut
            // at 0.25. A rod drawn backwards would put them all in startRing and fail the check on
            // endRing.
            const double along = Dot(v - start, c.direction);
            (along < length / 2 ? startRing : endRing).push_back(v);
            // What remains after removing the part along the axis is the offset from it, which
            // must equal the radius on the rod's surface.
            EXPECT_NEAR(Length(v - start - along * c.direction), radius, kTolerance)
                << "vertex off the rod's surface";
        }
        // Average returns the zero vector for an empty list, so emptiness is ruled out before the
        // ring centres are compared.
        ASSERT_FALSE(startRing.empty());
        ASSERT_FALSE(endRing.empty());
        // Offsets around a full ring cancel, so its average is the point on the axis. The two
        // averages together fix the rod's position, direction and length.
        EXPECT_TRUE(Near(Average(startRing), start));
        EXPECT_TRUE(Near(Average(endRing), start + length * c.direction));
    }
}

} // namespace
