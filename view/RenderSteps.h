#pragma once

#include "Material.h"

struct DrawValues;
struct FrameInput;

// Steps both renderers take alike.

// Loads the frame's viewport and projection, gives the light under the identity
// model-view matrix, so that it stays fixed to the viewer, switches the lighting
// on and loads the camera's model-view matrix.
void BeginFrame(const FrameInput& frame);

// Makes a material current for the front faces: ambient, diffuse, specular, shininess.
void UseMaterial(const Material& m);

// The unlit colours of the site axes and the polyhedron edges (red, green, blue).
constexpr float kSiteAxisColour[3] = {0, 1, 1};
constexpr float kSiteEdgeColour[3] = {1, 1, 0};

// Turns the lighting off and draws the site axes (cyan) and polyhedron edges
// (yellow) unlit, only for a close packing with sites on show and the flags set.
void DrawSiteLines(const FrameInput& frame, const DrawValues& v);

// Draws the frame's Miller plane, where shown, as a translucent polygon over what
// is drawn so far, then its outline in the full colour: unlit, both faces, blended,
// depth-tested against the scene but writing no depth, so that every atom and rod
// behind it shows through it. Both renderers draw it last, after the opaque scene.
void DrawMillerPlane(const FrameInput& frame, const DrawValues& v);
