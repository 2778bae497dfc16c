#pragma once

#include "Lattice.h"
#include "Material.h"
#include "MillerPlane.h"

#include <array>

// The camera of one frame as OpenGL takes it: column-major matrices, and the
// viewport in device pixels from the bottom left.
struct FrameCamera {
    float projection[16];
    float modelView[16];
    int viewport[4]; // x, y, width, height
    int samples;     // per pixel of the frame's buffer; 0 for the view's own framebuffer
};

// The Miller plane as a frame shows it: one layer of the family (hkl), clipped to
// the cell or block. The renderers draw the polygon translucent over the opaque
// scene; the atoms on the layer carry CAtom::m_onMillerPlane.
struct FrameMillerPlane {
    static constexpr int kMaxCorners = 6; // a plane through a parallelepiped
    bool shown = false;
    MillerIndices indices;
    int layer = 0;
    bool fourIndex = false; // hexagonal axes: named (h k i l)
    // The section in model coordinates, in order round it; fewer than three
    // corners where the layer only touches the cell or block, and nothing is drawn.
    std::array<CPos, kMaxCorners> corners{};
    int cornerCount = 0;
    float colour[4] = {}; // RGBA: the Miller material's colour, alpha its opacity (the view's)
};

// Everything a renderer draws one frame from: the scene lists, the materials,
// the options that drawing reads, the light and the camera. The view fills one
// each frame; a renderer needs nothing else, so a scene can be drawn without a
// view.
struct FrameInput {
    const CLattice& lattice;
    const Material (&materials)[kMaterialCount];
    float lightDirection[3]; // towards the light, in eye space: it stays fixed to the viewer
    int quality;             // 1 to 10
    bool largeAtoms;
    bool multipleCells;
    bool showHighlight;
    bool showRods;
    bool showAxes;
    bool showEdges;
    bool closePacked;
    bool sitesFilled; // the structure was handed over with its sites filled
    FrameCamera camera;
    // Pixels of the frame per pixel of the view on screen: above one for a picture
    // larger than the view, whose lines widen to look as they do on screen.
    float pixelScale = 1.0f;
    // What the frame is cleared to (sRGB, 0 to 1), and what the rods and site
    // lines are thickened by: presentation mode draws on white or black, with
    // rods and lines twice as thick (PresentationLook.h).
    float background[3] = {0.5f, 0.5f, 0.5f};
    float lineScale = 1.0f;
    FrameMillerPlane millerPlane{};
};
