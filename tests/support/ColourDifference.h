#pragma once

// How different two screen colours look, to normal eyes and to dichromats:
// sRGB to CIELAB (D65), the CIEDE2000 difference of Sharma, Wu and Dalal
// (2005), and the simulations of protanopia, deuteranopia and tritanopia of
// Machado, Oliveira and Fernandes (2009) at severity 1. For the tests that judge
// a colour scheme; no Qt.

#include <array>

namespace colour {

struct Srgb {
    double r, g, b; // 0 to 1, gamma-encoded as a screen shows them
};

struct Lab {
    double L, a, b;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                               Vision::Tritanopia};
const char* NameOf(Vision vision);

using Matrix3 = std::array<std::array<double, 3>, 3>;

// The simulation matrix, for linear RGB; the identity for normal vision.
const Matrix3& SimulationMatrix(Vision vision);

// The sRGB transfer function and its inverse, per channel.
double Linear(double encoded);
double Encoded(double linear);

// The colour as the vision sees it: decoded, multiplied by the matrix,
// clamped to the screen's range and encoded again.
Srgb Simulated(Srgb colour, Vision vision);

// CIELAB under D65, the white of sRGB (white is L 100, a and b 0).
Lab LabOf(Srgb colour);

// The CIEDE2000 colour difference, with kL = kC = kH = 1.
double Ciede2000(Lab one, Lab two);

// Both in one: the difference of two colours as the vision sees them.
double Difference(Srgb one, Srgb two, Vision vision);

} // namespace colour
