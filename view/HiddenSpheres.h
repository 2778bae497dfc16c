#pragma once

#include <vector>

// Finds how much of each sphere's quad of a perspective view nearer spheres do
// not hide. Every fragment of a hidden part would fail the depth test, so
// leaving it out changes no pixel and no depth value, while a software
// renderer, which shades a fragment before it tests a depth the shader writes,
// saves all of its work. In a block of atoms the atoms inside are hidden, and
// most of each atom just behind the front ones.
//
// The window is cut into small tiles. A tile is exposed for a sphere when it
// could touch the sphere's outline, widened by a margin for smoothed outlines
// and sample positions, and does not lie wholly inside the outline and the quad
// of one sphere whose every point is nearer than any point of this one. What
// is kept of the quad is the rectangle round its exposed tiles; a sphere
// without any is hidden. Each sphere stays one quad: on a software renderer
// every further primitive costs more than the pixels it would save.
class CHiddenSpheres {
public:
    // The fast renderer's quads are this much larger than the outline of a
    // sphere seen head-on; its shaders are given this value when they are built.
    static constexpr double kQuadMargin = 1.02;

    // A sphere in eye space, as the vertex shader places it.
    struct EyeSphere {
        double x, y, z, radius;
    };
    // The kept part of a quad in its corner coordinates (-1 to 1 across it),
    // and how far the quad reaches past the sphere's own square on the image
    // plane.
    struct QuadPart {
        float u0, v0, u1, v1;
        float outline;
        bool Empty() const { return !(u0 < u1 && v0 < v1); }
    };

    // projection: the column-major GL matrix; viewport: x, y, width, height in
    // window pixels; quadOutline: how far the quads reach past the spheres' own
    // squares on the image plane (one unit from the eye), for what is drawn
    // outside the outlines. parts gets one part per sphere, the whole quad
    // wherever nothing can be proved hidden (and everywhere when the projection
    // is not a perspective frustum), an empty one for a hidden sphere.
    // overBackgroundOnly: what lies outside an outline is drawn only over the
    // background, and only a sphere whose outline may meet the background gets
    // that reach; the others keep their own squares.
    void Find(const float projection[16], const int viewport[4],
              const std::vector<EyeSphere>& spheres, std::vector<QuadPart>& parts,
              double quadOutline = 0, bool overBackgroundOnly = false);

    // The window <-> image plane (z = -1 in eye space) maps of a glFrustum or
    // gluPerspective projection, each axis on its own and affine, and the
    // distances of its clip planes.
    struct FrustumMap {
        double scaleX, offsetX, scaleY, offsetY; // image X = scaleX * window x + offsetX
        double nearZ, farZ;

        double ImageX(double windowX) const { return scaleX * windowX + offsetX; }
        double ImageY(double windowY) const { return scaleY * windowY + offsetY; }
        double WindowX(double imageX) const { return (imageX - offsetX) / scaleX; }
        double WindowY(double imageY) const { return (imageY - offsetY) / scaleY; }
        // The larger side of a pixel on the image plane.
        double Pixel() const;
    };
    // Fills the map wherever the matrix has its x and y scales; true only for a
    // perspective frustum, the one projection the finder works with.
    static bool MapFrustum(const float projection[16], const int viewport[4], FrustumMap& map);

private:
    // Per tile: the distance from the eye of the nearest sphere that covers
    // the whole tile, its centre's distance (no point of it that is seen lies
    // farther), or infinity.
    std::vector<double> m_tileCover;
};
