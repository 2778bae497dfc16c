/*
 * Measures how different two sRGB colours look, to normal vision or to a simulated colour vision
 * deficiency. Difference leads both colours through the same path: Simulated decodes them to
 * linear light, applies the matrix and encodes them again, LabOf converts the result to CIELAB,
 * and Ciede2000 gives the distance. Channels run from 0 to 1, and hues are kept in degrees until a
 * sine or cosine needs radians. Nothing is stored between calls.
 */
#include "ColourDifference.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) {
    return degrees * kPi / 180;
}
double Degrees(double radians) {
    return radians * 180 / kPi;
}

// Table 1 of Machado et al. (2009), severity 1.0.
const Matrix3 kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row makes one output channel and sums to 1 within rounding, as in the two matrices below,
// so greys come through unchanged. Negative entries can push a strong colour out of range, which
// Simulated clamps.
const Matrix3 kProtanopia = {{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
const Matrix3 kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
const Matrix3 kTritanopia = {{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Linear sRGB to XYZ (IEC 61966-2-1); its white, D65, is where (1, 1, 1) goes.
const Matrix3 kSrgbToXyz = {{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};

std::array<double, 3> Times(const Matrix3& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// The matrices hold for linear light, so encoded channels must be decoded before they are
// multiplied.
std::array<double, 3> LinearOf(Srgb c) {
    return {Linear(c.r), Linear(c.g), Linear(c.b)};
}

// CIELAB's cube root, with the straight piece near black.
double LabF(double t) {
    // The pieces meet at delta cubed, about 0.00886, where both give 6/29. At 0 the straight piece
    // gives 4/29, which makes L of black 116 * 4/29 - 16 = 0.
    constexpr double delta = 6.0 / 29;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29;
}

// Hue angle in degrees, 0 to 360; 0 for a neutral colour.
double Hue(double a, double b) {
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    // atan2 gives -180 to 180, so a = 0, b = -1 comes as -90 and becomes 270.
    return h < 0 ? h + 360 : h;
}

} // namespace

const char* NameOf(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal vision";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "";
}

const Matrix3& SimulationMatrix(Vision vision) {
    switch (vision) {
    case Vision::Protanopia:
        return kProtanopia;
    case Vision::Deuteranopia:
        return kDeuteranopia;
    case Vision::Tritanopia:
        return kTritanopia;
    case Vision::Normal:
        break;
    }
    // Normal vision gets the identity, so callers need no branch of their own for it.
    return kIdentity;
}

double Linear(double encoded) {
    // The two pieces meet at the limit: 0.04045 / 12.92 is about 0.0031308, the limit that Encoded
    // uses the other way.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double Encoded(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Srgb Simulated(Srgb colour, Vision vision) {
    const std::array<double, 3> seen = Times(SimulationMatrix(vision), LinearOf(colour));
    // Pure red under protanopia gives about (0.152, 0.115, -0.004), and the last channel becomes
    // 0.
    auto channel = [](double v) { return Encoded(std::clamp(v, 0.0, 1.0)); };
    return {channel(seen[0]), channel(seen[1]), channel(seen[2])};
}

Lab LabOf(Srgb colour) {
    const std::array<double, 3> xyz = Times(kSrgbToXyz, LinearOf(colour));
    // White is taken through the same matrix instead of being written as constants, so the ratios
    // for (1, 1, 1) are 1 and it gets L = 100 with a and b at 0.
    const std::array<double, 3> white = Times(kSrgbToXyz, {1, 1, 1});
    const double fx = LabF(xyz[0] / white[0]), fy = LabF(xyz[1] / white[1]),
                 fz = LabF(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal (2005), equations 1 to 22.
double Ciede2000(Lab one, Lab two) {
    const double pow25to7 = std::pow(25.0, 7);
    const double meanC = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    // Stretches a for dull colours: g is 0.5 at chroma 0, about 0.15 at 25, and goes to 0 for
    // vivid ones.
    const double g = 0.5 * (1 - std::sqrt(std::pow(meanC, 7) / (std::pow(meanC, 7) + pow25to7)));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const double h1 = Hue(a1, one.b), h2 = Hue(a2, two.b);

    const double dL = two.L - one.L, dC = c2 - c1;
    double dh = 0;
    // A neutral colour has no hue, so the difference stays 0 if either chroma is 0. Otherwise it
    // is taken the short way round: from 350 to 10 is -340, which becomes 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // Turns the angle into a length, so the same hue step counts for less between dull colours.
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

    const double meanL = (one.L + two.L) / 2, meanCp = (c1 + c2) / 2;
    // For a neutral colour Hue gave 0, so the plain sum is the hue of the other colour.
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at 30 for a mean hue of 275, in the blues, and fades quickly on both sides, so the
    // rotation term rt matters for vivid blues and hardly elsewhere.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(meanCp, 7) / (std::pow(meanCp, 7) + pow25to7));
    // Lightness steps count in full around L = 50 and for less towards black and white, where the
    // divisor reaches about 1.75.
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // The cross term may be negative. Swapping the colours changes the sign of both c and h, so
    // their product and the result stay the same.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double Difference(Srgb one, Srgb two, Vision vision) {
    return Ciede2000(LabOf(Simulated(one, vision)), LabOf(Simulated(two, vision)));
}

} // namespace colour
