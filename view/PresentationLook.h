#pragma once

#include <array>

class CLatticeView;

// How the view draws in presentation mode, for a projector: on white or black
// rather than the usual mid grey, whose contrast with the coloured rods and
// atoms is next to none once projected; with the rods and the site lines twice
// as thick; and with the legend and the cell axes larger.

constexpr float kPresentationLineScale = 2.0f;
constexpr double kPresentationOverlayScale = 1.5;

// The colour behind the scene, sRGB from 0 to 1: grey, or in presentation mode
// white (m_presentationBackground 0) or black (1).
std::array<float, 3> ViewBackground(const CLatticeView& view);

// What the rods and site lines are multiplied by, and the legend and the axes.
float LineScaleOf(const CLatticeView& view);
double KeyOverlayScaleOf(const CLatticeView& view);
