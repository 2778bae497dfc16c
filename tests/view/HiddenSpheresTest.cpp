// What the hidden-sphere finder keeps of each quad, against a ray cast of every
// pixel: a sphere that is in front anywhere, or close enough to an outline to
// touch a pixel in front of everything that covers it, keeps that pixel.
#include "HiddenSpheres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Sphere = CHiddenSpheres::EyeSphere;

// gluPerspective's matrix, column-major.
std::vector<float> Perspective(double fovyDegrees, double aspect, double zNear, double zFar) {
    const double f = 1 / std::tan(fovyDegrees * 3.141592653589793 / 360);
    std::vector<float> m(16, 0.0f);
    m[0] = float(f / aspect);
    m[5] = float(f);
    m[10] = float((zFar + zNear) / (zNear - zFar));
    m[11] = -1;
    m[14] = float(2 * zFar * zNear / (zNear - zFar));
    return m;
}

struct Viewport {
    int x, y, width, height;
};

// The window position of an eye-space point under the matrix and viewport.
void ToWindow(const std::vector<float>& m, const Viewport& vp, double x, double y, double z,
              double& wx, double& wy) {
    const double cx = m[0] * x + m[4] * y + m[8] * z + m[12];
    const double cy = m[1] * x + m[5] * y + m[9] * z + m[13];
    const double cw = m[3] * x + m[7] * y + m[11] * z + m[15];
    wx = vp.x + (cx / cw + 1) * vp.width / 2;
    wy = vp.y + (cy / cw + 1) * vp.height / 2;
}

// The ray through a window position, on the plane z = -1.
void Ray(const std::vector<float>& m, const Viewport& vp, double wx, double wy, double& X,
         double& Y) {
    const double nx = 2 * (wx - vp.x) / vp.width - 1, ny = 2 * (wy - vp.y) / vp.height - 1;
    X = (nx + m[8]) / m[0];
    Y = (ny + m[9]) / m[5];
}

// Distance along the unit ray to the sphere's front, or infinity.
double FrontHit(double X, double Y, const Sphere& s) {
    const double len = std::sqrt(X * X + Y * Y + 1);
    const double dx = X / len, dy = Y / len, dz = -1 / len;
    const double b = dx * s.x + dy * s.y + dz * s.z;
    const double c = s.x * s.x + s.y * s.y + s.z * s.z - s.radius * s.radius;
    const double disc = b * b - c;
    if (disc < 0 || b <= 0)
        return INFINITY;
    return b - std::sqrt(disc);
}

// Whether a window position lies in the kept part of the sphere's quad.
// Half the side of the sphere's quad as the vertex shader makes it, reaching
// `outline` further on the image plane.
double HalfSide(const Sphere& s, double outline) {
    const double d2 = s.x * s.x + s.y * s.y + s.z * s.z;
    return s.radius * std::sqrt(d2 / (d2 - s.radius * s.radius)) * 1.02 + outline * -s.z;
}

bool InKeptPart(const std::vector<float>& m, const Viewport& vp, const Sphere& s,
                const CHiddenSpheres::QuadPart& part, double wx, double wy, double outline) {
    if (part.Empty())
        return false;
    const double half = HalfSide(s, outline);
    double ax, ay, bx, by;
    ToWindow(m, vp, s.x + part.u0 * half, s.y + part.v0 * half, s.z, ax, ay);
    ToWindow(m, vp, s.x + part.u1 * half, s.y + part.v1 * half, s.z, bx, by);
    return wx >= std::min(ax, bx) && wx <= std::max(ax, bx) && wy >= std::min(ay, by) &&
           wy <= std::max(ay, by);
}

const CHiddenSpheres::QuadPart kWhole{-1, -1, 1, 1, 0};

struct Scene {
    const char* name;
    std::vector<float> projection;
    double nearZ, farZ;
    Viewport viewport;
    std::vector<Sphere> spheres;
    int expectLeftOutOrCut = 0; // that the finder does its work at all
    double outline = 0;         // how far the quads reach past the spheres
};

// A rock-salt block of 5 x 5 x 5 ions, large and small, turned and set back
// along the view axis as the program shows it.
std::vector<Sphere> Block(double yaw, double pitch, double distance) {
    std::vector<Sphere> spheres;
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k) {
                const double x = (i - 2) * 0.5, y = (j - 2) * 0.5, z = (k - 2) * 0.5;
                const double x1 = cy * x + sy * z, z1 = -sy * x + cy * z;
                const double y2 = cp * y - sp * z1, z2 = sp * y + cp * z1;
                spheres.push_back({x1, y2, z2 - distance, (i + j + k) % 2 ? 0.17 : 0.32});
            }
    return spheres;
}

std::vector<Sphere> RandomCluster(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> position(-1.5, 1.5), radius(0.05, 0.6);
    std::vector<Sphere> spheres;
    for (int n = 0; n < count; ++n)
        spheres.push_back(
            {position(random), position(random), position(random) - 6, radius(random)});
    return spheres;
}

std::vector<Scene> Scenes() {
    std::vector<Scene> scenes;
    scenes.push_back({"block head-on",
                      Perspective(10, 4.0 / 3, 1, 101),
                      1,
                      101,
                      {0, 0, 480, 360},
                      Block(0, 0, 28),
                      40});
    scenes.push_back({"block turned",
                      Perspective(10, 4.0 / 3, 1, 101),
                      1,
                      101,
                      {0, 0, 240, 180},
                      Block(0.6, 0.45, 28),
                      10});
    // Multisampled, the quads reach a pixel and a half further.
    const std::vector<float> narrow = Perspective(10, 4.0 / 3, 1, 101);
    scenes.push_back({"block turned, quads grown", narrow, 1, 101, {0, 0, 480, 360},
                      Block(0.6, 0.45, 28), 30, 1.5 * 2 / (360 * narrow[5])});
    scenes.push_back({"block close, off the window",
                      Perspective(10, 1.2, 1, 101),
                      1,
                      101,
                      {7, 5, 210, 175},
                      Block(0.3, 0.2, 16),
                      50});
    scenes.push_back({"wide angle cluster",
                      Perspective(60, 1, 1, 101),
                      1,
                      101,
                      {0, 0, 200, 200},
                      RandomCluster(1, 80),
                      10});
    scenes.push_back({"dense cluster",
                      Perspective(30, 1.5, 1, 101),
                      1,
                      101,
                      {3, 0, 210, 140},
                      RandomCluster(2, 150),
                      60});
    // Straddling the near plane, behind the eye, beyond the far plane.
    Scene edges{"clip planes",    Perspective(30, 1, 1, 20), 1, 20,
                {0, 0, 160, 160}, RandomCluster(3, 40),      10};
    edges.spheres.push_back({0, 0, -1.1, 0.5});
    edges.spheres.push_back({0.2, 0, 2, 0.5});
    edges.spheres.push_back({0, 0.1, -20.2, 0.6});
    edges.spheres.push_back({0, 0, -30, 8});
    scenes.push_back(edges);
    // A cover whose centre lies past the far plane loses its whole quad to the
    // clipping, and a sphere behind it far off the axis can still be in front
    // of the far plane.
    scenes.push_back({"quad past the far plane",
                      Perspective(100, 1, 1, 20),
                      1,
                      20,
                      {0, 0, 160, 160},
                      {{0, 0, -21, 15}, {14.78, 0, -17.62, 0.5}},
                      0});
    // Seen this far off the axis, an outline stretches well past the quad.
    scenes.push_back({"very wide angle",
                      Perspective(150, 1, 1, 101),
                      1,
                      101,
                      {0, 0, 200, 200},
                      RandomCluster(4, 60),
                      0});
    return scenes;
}

// The window rectangle of a part of the sphere's quad, in whole pixels.
struct PixelRect {
    int x0, y0, x1, y1;
};
PixelRect PartPixels(const Scene& scene, const Sphere& s, const CHiddenSpheres::QuadPart& part,
                     int widen) {
    const double half = HalfSide(s, scene.outline);
    double ax, ay, bx, by;
    ToWindow(scene.projection, scene.viewport, s.x + part.u0 * half, s.y + part.v0 * half, s.z, ax,
             ay);
    ToWindow(scene.projection, scene.viewport, s.x + part.u1 * half, s.y + part.v1 * half, s.z, bx,
             by);
    const Viewport& vp = scene.viewport;
    return {std::max(int(std::floor(std::min(ax, bx))) - widen, vp.x),
            std::max(int(std::floor(std::min(ay, by))) - widen, vp.y),
            std::min(int(std::ceil(std::max(ax, bx))) + widen, vp.x + vp.width - 1),
            std::min(int(std::ceil(std::max(ay, by))) + widen, vp.y + vp.height - 1)};
}

// Front hits of the sphere at the centres of a rectangle of pixels and of a
// ring one pixel round it.
struct HitGrid {
    PixelRect r;
    std::vector<double> hits;
    double At(int x, int y) const {
        return hits[size_t(y - r.y0 + 1) * size_t(r.x1 - r.x0 + 3) + size_t(x - r.x0 + 1)];
    }
};
HitGrid Hits(const Scene& scene, const Sphere& s, const PixelRect& r) {
    HitGrid grid{r, {}};
    for (int y = r.y0 - 1; y <= r.y1 + 1; ++y)
        for (int x = r.x0 - 1; x <= r.x1 + 1; ++x) {
            double X, Y;
            Ray(scene.projection, scene.viewport, x + 0.5, y + 0.5, X, Y);
            grid.hits.push_back(FrontHit(X, Y, s));
        }
    return grid;
}

TEST(HiddenSpheres, NothingThatCouldShowIsLeftOut) {
    CHiddenSpheres finder;
    for (const Scene& scene : Scenes()) {
        std::vector<CHiddenSpheres::QuadPart> parts;
        finder.Find(scene.projection.data(), &scene.viewport.x, scene.spheres, parts,
                    scene.outline);
        ASSERT_EQ(parts.size(), scene.spheres.size());
        const Viewport& vp = scene.viewport;
        std::vector<double> cover(size_t(vp.width) * size_t(vp.height), INFINITY);
        auto coverAt = [&](int x, int y) -> double& {
            return cover[size_t(y - vp.y) * size_t(vp.width) + size_t(x - vp.x)];
        };
        auto inFront = [&](const Sphere& s) { return s.z + s.radius < -scene.nearZ; };
        // A sphere wholly between the clip planes covers a pixel whole where it
        // meets the rays of the pixels all round it too, inside its quad.
        for (const Sphere& s : scene.spheres) {
            if (!inFront(s) || -s.z + s.radius >= scene.farZ)
                continue;
            const PixelRect r = PartPixels(scene, s, kWhole, 0);
            const HitGrid grid = Hits(scene, s, r);
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x) {
                    bool whole = true;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            whole = whole && std::isfinite(grid.At(x + dx, y + dy));
                    if (whole &&
                        InKeptPart(scene.projection, vp, s, kWhole, x - 0.5, y - 0.5,
                                   scene.outline) &&
                        InKeptPart(scene.projection, vp, s, kWhole, x + 1.5, y + 1.5,
                                   scene.outline))
                        coverAt(x, y) = std::min(coverAt(x, y), grid.At(x, y));
                }
        }
        // Any sphere that meets one of those rays and whose nearest point is
        // nearer than the cover could put a fragment on the pixel: the pixel
        // must stay in its part, wherever its whole quad reaches it.
        int leftOut = 0, cut = 0, faults = 0;
        for (size_t k = 0; k < scene.spheres.size(); ++k) {
            const Sphere& s = scene.spheres[k];
            const CHiddenSpheres::QuadPart& part = parts[k];
            leftOut += part.Empty();
            cut += !part.Empty() && (part.u0 > -1 || part.v0 > -1 || part.u1 < 1 || part.v1 < 1);
            if (!inFront(s)) {
                EXPECT_FALSE(part.Empty()) << scene.name << ": sphere " << k;
                continue;
            }
            const PixelRect r = PartPixels(scene, s, kWhole, 0);
            const HitGrid grid = Hits(scene, s, r);
            const double nearest = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z) - s.radius;
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x) {
                    bool touches = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            touches = touches || std::isfinite(grid.At(x + dx, y + dy));
                    const double wx = x + 0.5, wy = y + 0.5;
                    if (touches && nearest < coverAt(x, y) &&
                        InKeptPart(scene.projection, vp, s, kWhole, wx, wy, scene.outline) &&
                        !InKeptPart(scene.projection, vp, s, part, wx, wy, scene.outline) &&
                        ++faults <= 5)
                        ADD_FAILURE() << scene.name << ": sphere " << k << " left out at pixel ("
                                      << x << ", " << y << ")";
                }
        }
        std::printf("%s: %zu spheres, %d left out, %d cut down\n", scene.name, scene.spheres.size(),
                    leftOut, cut);
        EXPECT_EQ(faults, 0) << scene.name;
        EXPECT_GE(leftOut + cut, scene.expectLeftOutOrCut) << scene.name;
    }
}

// Given only to the spheres whose outlines may meet the background, the reach
// past the outline still holds every pixel of the background that lies within
// it of a sphere's outline, and the spheres inside a block go without.
TEST(HiddenSpheres, OnlyOutlinesThatMayMeetTheBackgroundReachPastThemselves) {
    CHiddenSpheres finder;
    for (Scene scene : Scenes()) {
        scene.outline = 2 * 2 / (scene.viewport.height * double(scene.projection[5])); // 2 pixels
        std::vector<CHiddenSpheres::QuadPart> parts;
        finder.Find(scene.projection.data(), &scene.viewport.x, scene.spheres, parts, scene.outline,
                    true);
        ASSERT_EQ(parts.size(), scene.spheres.size());
        auto background = [&](double X, double Y) {
            for (const Sphere& s : scene.spheres)
                if (std::isfinite(FrontHit(X, Y, s)))
                    return false;
            return true;
        };
        int without = 0, faults = 0;
        for (size_t k = 0; k < scene.spheres.size(); ++k) {
            const Sphere& s = scene.spheres[k];
            const CHiddenSpheres::QuadPart& part = parts[k];
            ASSERT_TRUE(part.outline == 0 || part.outline == float(scene.outline));
            without += !part.Empty() && part.outline == 0;
            const Sphere reach{s.x, s.y, s.z, s.radius + scene.outline * -s.z};
            const PixelRect r = PartPixels(scene, s, kWhole, 0);
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x) {
                    const double wx = x + 0.5, wy = y + 0.5;
                    double X, Y;
                    Ray(scene.projection, scene.viewport, wx, wy, X, Y);
                    if (std::isfinite(FrontHit(X, Y, reach)) &&
                        InKeptPart(scene.projection, scene.viewport, s, kWhole, wx, wy,
                                   scene.outline) &&
                        background(X, Y) &&
                        !InKeptPart(scene.projection, scene.viewport, s, part, wx, wy,
                                    part.outline) &&
                        ++faults <= 5)
                        ADD_FAILURE()
                            << scene.name << ": sphere " << k << " loses the background at pixel ("
                            << x << ", " << y << ")";
                }
        }
        std::printf("%s: %d spheres in sight without the reach\n", scene.name, without);
        EXPECT_EQ(faults, 0) << scene.name;
        if (std::string(scene.name) == "block head-on") {
            EXPECT_GT(without, 10) << scene.name << ": the spheres inside should go without";
        }
    }
}

TEST(HiddenSpheres, WithoutAPerspectiveFrustumEveryQuadIsWhole) {
    CHiddenSpheres finder;
    // glOrtho(-2, 2, -2, 2, 1, 101)
    const float ortho[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -0.02f, 0, 0, 0, -1.02f, 1};
    const int viewport[4] = {0, 0, 100, 100};
    std::vector<CHiddenSpheres::QuadPart> parts;
    finder.Find(ortho, viewport, Block(0, 0, 28), parts);
    for (const auto& part : parts) {
        EXPECT_EQ(part.u0, -1);
        EXPECT_EQ(part.v1, 1);
    }
    const int empty[4] = {0, 0, 0, 0};
    const std::vector<float> projection = Perspective(10, 1, 1, 101);
    finder.Find(projection.data(), empty, Block(0, 0, 28), parts);
    for (const auto& part : parts)
        EXPECT_FALSE(part.Empty());
}

} // namespace
