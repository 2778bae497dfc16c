#pragma once

class CLatticeView;

// Draws the scene objects of the view's lattice with the view's options and
// materials, under the model-view matrix the view has set up: the lit passes,
// then the unlit site lines. It changes none of the view's state.
class CSceneRenderer {
public:
    virtual ~CSceneRenderer() = default;
    virtual void DrawScene(const CLatticeView& view) = 0;
    // Samples per pixel the frame is drawn with at a quality (1 to 10); 0 draws
    // straight into the view's framebuffer.
    virtual int SamplesForQuality(int /*quality*/) const { return 0; }
};

// The values every renderer derives from the view's options each frame.
struct DrawValues {
    double latticeRadius; // model units
    double siteRadius;
    double highlightRadius;
    int slices, stacks; // of spheres; cylinders use the same slices
    double rodRadius;   // model units, not scaled
    float lineWidth;    // pixels
};
DrawValues DeriveDrawValues(const CLatticeView& view);
