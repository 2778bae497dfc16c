#pragma once

#include "FrameInput.h"

// Draws the scene objects of a frame's lattice with its options and materials,
// under its camera and light, into the framebuffer that is bound: the lit
// passes, then the unlit site lines. It loads the frame's viewport and matrices
// and leaves the model-view matrix at the camera's.
class CSceneRenderer {
public:
    virtual ~CSceneRenderer() = default;
    virtual void DrawScene(const FrameInput& frame) = 0;
};

// The values every renderer derives from a frame's options.
struct DrawValues {
    double latticeRadius; // model units
    double siteRadius;
    double highlightRadius;
    int slices, stacks; // of spheres; cylinders use the same slices
    double rodRadius;   // model units, not scaled
    float lineWidth;    // pixels
};
DrawValues DeriveDrawValues(const FrameInput& frame);
