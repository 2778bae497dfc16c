#pragma once

#include "LatticeView.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

// A structure description for tests: the codes, radii, axes and angles.
struct TestStructure {
    const char* name;
    int system, centering, siteType, siteFill;
    double latticeRadius, siteRadius, a, b, c, alpha, beta, gamma;
};

extern const TestStructure kPrimitiveCubic;
extern const TestStructure kClosePackedCubic; // sites as handed over: tetrahedral, one
extern const TestStructure kClosePackedHexagonal;
extern const TestStructure kSodiumChloride;

// Hands the structure to the view with SetLattice (texts: the name only).
void Load(CLatticeView& view, const TestStructure& s);

// A CLatticeView on screen at a given size, exposed, at quality 1 unless asked,
// with no overlay over the scene.
class ViewTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Show(int width, int height);
    // Draws one frame and reads it back (device pixels).
    QImage Frame();

    std::unique_ptr<CLatticeView> m_view;
};

// Pixels of a frame whose colour is within `tolerance` (per channel, 0..255) of c.
int CountColour(const QImage& image, QColor c, int tolerance = 24);
// Pixels whose hue class is that of c (same dominant channels), for lit surfaces
// whose brightness varies.
int CountHue(const QImage& image, QColor c);
// Pixels that are not the background grey.
int CountNonBackground(const QImage& image);
// The bounding box of the non-background pixels.
QRect SceneBounds(const QImage& image);

const QColor kBackground(128, 128, 128);
