#include "Material.h"

#include <algorithm>
#include <iterator>

const Material kStartMaterials[kMaterialCount] = {
    {{1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}, {1, 1, 1, 1}, 64},
    {{0, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, 64},
    {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, 64},
    {{0, 1, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, 64},
    {{0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, 64},
    {{1, 1, 0, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}, 64},
    {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, 64},
    {{1, 0, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}, 64}, // magenta: none of the four planes' colours
};

namespace {

struct SchemeColours {
    float ambient[3], diffuse[3], specular[3];
    float shininess;
};

// A colour given as sRGB hex, lit as scheme 0 lights its atoms: ambient equal to
// diffuse, white highlights.
constexpr SchemeColours Glossy(unsigned rgb) {
    const float r = float((rgb >> 16) & 0xFFu) / 255, g = float((rgb >> 8) & 0xFFu) / 255,
                b = float(rgb & 0xFFu) / 255;
    return {{r, g, b}, {r, g, b}, {1, 1, 1}, 64};
}

// Per scheme: the lattice atoms' material, then the site atoms', each ambient,
// diffuse, specular and shininess.
// clang-format off
const SchemeColours kSchemes[kColorSchemeCount][2] = {
    // 0: orange and green
    {{{1, 0.5f, 0}, {1, 0.5f, 0}, {1, 1, 1}, 64},
     {{0, 1, 0}, {0, 1, 0}, {1, 1, 1}, 64}},
    // 1: turquoise and ruby
    {{{0.1f, 0.18725f, 0.1745f}, {0.396f, 0.74151f, 0.69102f},
      {0.297254f, 0.30829f, 0.306678f}, 12.8f},
     {{0.1745f, 0.01175f, 0.01175f}, {0.61424f, 0.04136f, 0.04136f},
      {0.727811f, 0.626959f, 0.626959f}, 76.8f}},
    // 2: brass and chrome
    {{{0.329412f, 0.223529f, 0.027451f}, {0.780392f, 0.568627f, 0.113725f},
      {0.992157f, 0.941176f, 0.807843f}, 27.897436f},
     {{0.25f, 0.25f, 0.25f}, {0.4f, 0.4f, 0.4f}, {0.774597f, 0.774597f, 0.774597f}, 76.8f}},
    // 3: copper and gold
    {{{0.19125f, 0.0735f, 0.0225f}, {0.7038f, 0.27048f, 0.0828f},
      {0.256777f, 0.137622f, 0.086014f}, 12.8f},
     {{0.24725f, 0.1995f, 0.0745f}, {0.75164f, 0.60648f, 0.22648f},
      {0.628281f, 0.555802f, 0.366065f}, 51.2f}},
    // 4: cyan and red plastic
    {{{0, 0.1f, 0.06f}, {0, 0.50980392f, 0.50980392f}, {0.50196078f, 0.50196078f, 0.50196078f}, 32},
     {{0, 0, 0}, {0.5f, 0, 0}, {0.7f, 0.6f, 0.6f}, 32}},
    // 5: cyan and red rubber
    {{{0, 0.05f, 0.05f}, {0.4f, 0.5f, 0.5f}, {0.04f, 0.7f, 0.7f}, 10},
     {{0.05f, 0, 0}, {0.5f, 0.4f, 0.4f}, {0.7f, 0.04f, 0.04f}, 10}},
    // 6: colour-blind safe, Okabe and Ito's orange and sky blue
    {Glossy(0xE69F00), Glossy(0x56B4E9)},
};
// clang-format on

constexpr int kPlaneMaterialCount = kMillerPlaneMaterial - kPlane1Material + 1;

// The schemes that colour the planes as well: planes 1 to 4, then the atoms on
// two or more planes, then the Miller plane. Every other scheme draws them in the
// start colours.
struct PlaneScheme {
    int scheme;
    SchemeColours planes[kPlaneMaterialCount];
};
// Okabe and Ito's vermillion, bluish green, blue and yellow, where the start
// colours have red, green, blue and yellow; white stays; the Miller plane's magenta
// becomes their reddish purple. Together with the atoms' orange and sky blue, no
// two come closer than a CIEDE2000 difference of 10.8, in normal vision or in
// protanopia, deuteranopia or tritanopia as Machado's model simulates them
// (tests/view/ColourVisionTest.cpp).
const PlaneScheme kPlaneSchemes[] = {
    {kColourBlindSafeScheme,
     {Glossy(0xD55E00), Glossy(0x009E73), Glossy(0x0072B2), Glossy(0xF0E442), Glossy(0xFFFFFF),
      Glossy(0xCC79A7)}},
};

// The red, green and blue of each colour and the shininess, from a scheme's
// colours or from a start material; alpha stays.
template <class Colours> void Apply(Material& m, const Colours& c) {
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = c.ambient[i];
        m.diffuse[i] = c.diffuse[i];
        m.specular[i] = c.specular[i];
    }
    m.shininess = c.shininess;
}

} // namespace

void ApplyColorScheme(Material materials[kMaterialCount], int scheme) {
    if (scheme < 0 || scheme >= kColorSchemeCount)
        return;
    Apply(materials[kLatticeAtomMaterial], kSchemes[scheme][0]);
    Apply(materials[kSiteAtomMaterial], kSchemes[scheme][1]);
    const auto own = std::find_if(std::begin(kPlaneSchemes), std::end(kPlaneSchemes),
                                  [scheme](const PlaneScheme& p) { return p.scheme == scheme; });
    for (int i = 0; i < kPlaneMaterialCount; ++i) {
        Material& plane = materials[kPlane1Material + i];
        if (own != std::end(kPlaneSchemes))
            Apply(plane, own->planes[i]);
        else
            Apply(plane, kStartMaterials[kPlane1Material + i]);
    }
}
