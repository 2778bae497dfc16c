#include "Overlays.h"

#include "FrameInput.h"
#include "LatticeView.h"

#include <QPainter>

// Each overlay adds its test and its painter here, in the order they are drawn.
bool HasOverlays(const CLatticeView& /*view*/) {
    return false;
}

void PaintOverlays(QPainter& /*painter*/, const CLatticeView& /*view*/,
                   const OverlayFrame& /*overlay*/) {}
