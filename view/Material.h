#pragma once

// A renderer material, passed to glMaterialfv unchanged (RGBA colours).
struct Material {
    float ambient[4];
    float diffuse[4];
    float specular[4];
    float shininess;
};

// Materials by the kind of object drawn with them.
enum MaterialIndex : int {
    kLatticeAtomMaterial = 0, // lattice-point atoms on no shown plane
    kSiteAtomMaterial = 1,    // site atoms and the highlight sphere
    kPlane1Material = 2,      // atoms on plane 1, rods along a
    kPlane2Material = 3,      // atoms on plane 2, rods along b
    kPlane3Material = 4,      // atoms on plane 3, rods along c
    kPlane4Material = 5,      // atoms on plane 4
    kManyPlanesMaterial = 6,  // atoms on two or more shown planes
    kMillerPlaneMaterial = 7, // atoms on the Miller plane's layer, and the plane itself
    kMaterialCount = 8,
};

// The materials at start-up (colour scheme 0 in the first two).
extern const Material kStartMaterials[kMaterialCount];

constexpr int kColorSchemeCount = 7;
// The last scheme is safe for colour vision deficiencies: it alone recolours the
// planes too, so that every colour the picture tells apart stays distinct.
constexpr int kColourBlindSafeScheme = 6;

// Rewrites the red, green and blue of the two scheme materials (lattice and site
// atoms) and their shininess, and those of the plane materials (planes 1 to 4, the
// shared-plane white and the Miller plane): the colour-blind-safe scheme's own, the
// start colours in every other. Alpha stays as it is; no other material changes.
void ApplyColorScheme(Material materials[kMaterialCount], int scheme);
