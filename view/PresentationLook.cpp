/*
 * Derives the background shade and two size factors from the view's presentation flag; without it
 * both factors are 1 and change nothing.
 */
#include "PresentationLook.h"

#include "LatticeView.h"

std::array<float, 3> ViewBackground(const CLatticeView& view) {
    if (!view.m_presentation)
        return {0.5f, 0.5f, 0.5f};
    // Anything but 1 counts as white.
    const float shade = view.m_presentationBackground == 1 ? 0.0f : 1.0f;
    return {shade, shade, shade};
}

float LineScaleOf(const CLatticeView& view) {
    return view.m_presentation ? kPresentationLineScale : 1.0f;
}

double KeyOverlayScaleOf(const CLatticeView& view) {
    return view.m_presentation ? kPresentationOverlayScale : 1.0;
}
