#include "HiddenSpheres.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kTilePixels = 4;
// Smoothed outlines reach about a pixel past the outline, and samples lie
// anywhere in their pixel: a tile counts with this many pixels round it.
constexpr double kMarginPixels = 2.0;
// A tile is hidden only behind covers nearer by this share of its distance,
// far more than the rounding of the shader's floats or of a 16-bit depth.
constexpr double kDepthMargin = 1e-3;
constexpr double kQuadMargin = CHiddenSpheres::kQuadMargin;
constexpr double kHalfPi = 1.5707963267948966;

using Frustum = CHiddenSpheres::FrustumMap;

bool MakeFrustum(const float* m, const int* viewport, Frustum& f) {
    if (m[0] == 0 || m[5] == 0 || viewport[2] <= 0 || viewport[3] <= 0)
        return false;
    // At z = -1: ndc x = m0 X - m8, and ndc x = 2 (window x - x0) / width - 1.
    f.scaleX = 2.0 / (viewport[2] * double(m[0]));
    f.offsetX = (double(m[8]) - 1.0 - 2.0 * viewport[0] / viewport[2]) / m[0];
    f.scaleY = 2.0 / (viewport[3] * double(m[5]));
    f.offsetY = (double(m[9]) - 1.0 - 2.0 * viewport[1] / viewport[3]) / m[5];
    f.nearZ = double(m[14]) / (double(m[10]) - 1.0);
    f.farZ = double(m[14]) / (double(m[10]) + 1.0);
    // No skew, no shift along the view axis, and w = -z: what glFrustum gives.
    const bool frustum = m[1] == 0 && m[2] == 0 && m[3] == 0 && m[4] == 0 && m[6] == 0 &&
                         m[7] == 0 && m[11] == -1 && m[12] == 0 && m[13] == 0 && m[15] == 0;
    return frustum && f.nearZ > 0 && f.farZ > f.nearZ && std::isfinite(f.farZ);
}

// A window rectangle in pixels.
struct Rect {
    double x0, y0, x1, y1;
};

// The cone of rays d = (X, Y, -1) from the eye with (d.c)^2 >= |d|^2 k, about a
// sphere's centre c; for k = |c|^2 - r^2 the rays that meet the sphere. On the
// image plane it is an ellipse while it lies wholly in front of the eye.
struct Cone {
    double x, y, z, k;

    // The X range of the ellipse on the row at image height Y, if it has one.
    bool Chord(double Y, double& lo, double& hi) const {
        const double e = Y * y - z;
        const double a = k - x * x, b = -2 * x * e, c = k * (Y * Y + 1) - e * e;
        const double disc = b * b - 4 * a * c;
        if (a <= 0 || disc < 0)
            return false;
        const double root = std::sqrt(disc);
        lo = (-b - root) / (2 * a);
        hi = (-b + root) / (2 * a);
        return true;
    }
};

// Half the side of a sphere's quad in eye space, as the vertex shader makes it,
// with `outline` on the image plane round it; the quad lies in the plane
// through the centre facing the eye.
double QuadHalfSide(const CHiddenSpheres::EyeSphere& s, double outline) {
    const double d2 = s.x * s.x + s.y * s.y + s.z * s.z;
    return s.radius * std::sqrt(d2 / (d2 - s.radius * s.radius)) * kQuadMargin + outline * -s.z;
}

// The window rectangle of a sphere's whole quad.
Rect QuadRect(const CHiddenSpheres::EyeSphere& s, const Frustum& f, double outline) {
    const double half = QuadHalfSide(s, outline);
    const double ax = f.WindowX((s.x - half) / -s.z), bx = f.WindowX((s.x + half) / -s.z);
    const double ay = f.WindowY((s.y - half) / -s.z), by = f.WindowY((s.y + half) / -s.z);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

// An inclusive range of tiles.
struct Range {
    int i0, i1, j0, j1;
    bool Empty() const { return i0 > i1 || j0 > j1; }
};

} // namespace

double CHiddenSpheres::FrustumMap::Pixel() const {
    return std::max(std::abs(scaleX), std::abs(scaleY));
}

bool CHiddenSpheres::MapFrustum(const float projection[16], const int viewport[4],
                                FrustumMap& map) {
    return MakeFrustum(projection, viewport, map);
}

void CHiddenSpheres::Find(const float projection[16], const int viewport[4],
                          const std::vector<EyeSphere>& spheres, std::vector<QuadPart>& parts,
                          double quadOutline, bool overBackgroundOnly) {
    const QuadPart whole{-1, -1, 1, 1, float(quadOutline)}, none{0, 0, 0, 0, 0};
    parts.assign(spheres.size(), whole);
    Frustum f;
    if (!MakeFrustum(projection, viewport, f))
        return;
    const int columns = (viewport[2] + kTilePixels - 1) / kTilePixels;
    const int rows = (viewport[3] + kTilePixels - 1) / kTilePixels;
    m_tileCover.assign(size_t(columns) * size_t(rows), std::numeric_limits<double>::infinity());
    auto cover = [&](int i, int j) -> double& {
        return m_tileCover[size_t(j) * size_t(columns) + size_t(i)];
    };
    const double vx = viewport[0], vy = viewport[1];
    const double T = kTilePixels, m = kMarginPixels;

    // The tiles a rectangle overlaps, a pixel wider for the samples of its edge.
    auto tilesOf = [&](const Rect& r) {
        auto tile = [&](double pixel) { return int(std::floor(pixel / T)); };
        return Range{std::max(tile(r.x0 - 1 - vx), 0), std::min(tile(r.x1 + 1 - vx), columns - 1),
                     std::max(tile(r.y0 - 1 - vy), 0), std::min(tile(r.y1 + 1 - vy), rows - 1)};
    };
    auto inFront = [&](const EyeSphere& s) {
        return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) && s.radius > 0 &&
               s.z + s.radius < -f.nearZ;
    };

    // Covers: each sphere wholly between the clip planes marks the tiles that
    // lie, margin and all, inside both its outline and its quad. The outline is
    // convex, so a tile is inside when its corners are: when its x range lies
    // in the outline's chords along its lower and its upper edge.
    for (const EyeSphere& s : spheres) {
        if (!inFront(s) || s.z - s.radius <= -f.farZ)
            continue;
        const Rect quad = QuadRect(s, f, quadOutline);
        const double distance = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        const Cone outline{s.x, s.y, s.z, distance * distance - s.radius * s.radius};
        const Range range = tilesOf(quad);
        for (int j = range.j0; j <= range.j1; ++j) {
            const double y0 = vy + j * T - m, y1 = vy + (j + 1) * T + m;
            double lo0, hi0, lo1, hi1;
            if (y0 < quad.y0 || y1 > quad.y1 || !outline.Chord(f.ImageY(y0), lo0, hi0) ||
                !outline.Chord(f.ImageY(y1), lo1, hi1))
                continue;
            const double a = f.WindowX(std::max(lo0, lo1)), b = f.WindowX(std::min(hi0, hi1));
            const double from = std::max(std::min(a, b), quad.x0);
            const double to = std::min(std::max(a, b), quad.x1);
            const int first = std::max(int(std::ceil((from + m - vx) / T)), 0);
            const int last = std::min(int(std::floor((to - m - vx) / T)) - 1, columns - 1);
            for (int i = first; i <= last; ++i)
                cover(i, j) = std::min(cover(i, j), distance);
        }
    }

    // Exposed tiles: a cover's visible point is no farther than its centre, and
    // a sphere's nearest point is its centre's distance less its radius. A tile
    // may touch the sphere when the ray through its centre lies within the
    // outline's angle plus the tile's half diagonal on the image plane (one
    // unit from the eye, a length there bounds the angle it subtends). The
    // background can show only in a tile that no sphere covers.
    const double halfDiagonal = 0.5 * std::hypot(f.scaleX * (T + 2 * m), f.scaleY * (T + 2 * m));
    for (size_t k = 0; k < spheres.size(); ++k) {
        const EyeSphere& s = spheres[k];
        if (!inFront(s))
            continue;
        const Range range = tilesOf(QuadRect(s, f, quadOutline));
        const double distance = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        const double limit = (distance - s.radius) * (1 - kDepthMargin);
        const double reach = std::asin(s.radius / distance) + halfDiagonal;
        // While the widened cone stays in front of the eye its section is an
        // ellipse; past that every tile of the quad counts as touched.
        const Cone touch{s.x, s.y, s.z, distance * distance * std::cos(reach) * std::cos(reach)};
        const bool bounded =
            std::acos(-s.z / distance) + reach < kHalfPi - 1e-6 && touch.k > s.x * s.x;
        Range exposed{columns, -1, rows, -1};
        bool meetsBackground = false;
        for (int j = range.j0; j <= range.j1; ++j) {
            int first = range.i0, last = range.i1;
            if (bounded) {
                double lo, hi;
                if (!touch.Chord(f.ImageY(vy + (j + 0.5) * T), lo, hi))
                    continue;
                const double a = f.WindowX(lo), b = f.WindowX(hi);
                first = std::max(first, int(std::ceil((std::min(a, b) - vx) / T - 0.5)));
                last = std::min(last, int(std::floor((std::max(a, b) - vx) / T - 0.5)));
            }
            for (int i = first; i <= last && overBackgroundOnly && !meetsBackground; ++i)
                meetsBackground = std::isinf(cover(i, j));
            while (first <= last && cover(first, j) <= limit)
                ++first;
            while (last >= first && cover(last, j) <= limit)
                --last;
            if (first > last)
                continue;
            exposed = {std::min(exposed.i0, first), std::max(exposed.i1, last),
                       std::min(exposed.j0, j), std::max(exposed.j1, j)};
        }
        if (exposed.Empty()) {
            parts[k] = none;
            continue;
        }
        // The exposed tiles' rectangle, a pixel wider for the samples of its
        // edge, in the quad's corner coordinates.
        const double outline = !overBackgroundOnly || meetsBackground ? quadOutline : 0;
        const double half = QuadHalfSide(s, outline);
        auto u = [&](double windowX) { return (f.ImageX(windowX) * -s.z - s.x) / half; };
        auto v = [&](double windowY) { return (f.ImageY(windowY) * -s.z - s.y) / half; };
        const double ua = u(vx + exposed.i0 * T - 1), ub = u(vx + (exposed.i1 + 1) * T + 1);
        const double va = v(vy + exposed.j0 * T - 1), vb = v(vy + (exposed.j1 + 1) * T + 1);
        parts[k] = {float(std::max(std::min(ua, ub), -1.0)),
                    float(std::max(std::min(va, vb), -1.0)), float(std::min(std::max(ua, ub), 1.0)),
                    float(std::min(std::max(va, vb), 1.0)), float(outline)};
    }
}
