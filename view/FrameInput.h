#pragma once

#include "Lattice.h"
#include "Material.h"

// The camera of one frame as OpenGL takes it: column-major matrices, and the
// viewport in device pixels from the bottom left.
struct FrameCamera {
    float projection[16];
    float modelView[16];
    int viewport[4]; // x, y, width, height
    int samples;     // per pixel of the frame's buffer; 0 for the view's own framebuffer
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
};
