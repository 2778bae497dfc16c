#pragma once

#include "Material.h"

class CLatticeView;
struct DrawValues;

// Steps both renderers take alike.

// Makes a material current for the front faces: ambient, diffuse, specular, shininess.
void UseMaterial(const Material& m);

// Turns the lighting off and draws the site axes (cyan) and polyhedron edges
// (yellow) unlit, only for a close packing with sites on show and the flags set.
void DrawSiteLines(const CLatticeView& view, const DrawValues& v);
