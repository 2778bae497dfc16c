#include "Overlays.h"

#include "FrameInput.h"
#include "LatticeView.h"
#include "PickMarks.h"
#include "ReadingOverlays.h"

#include <QPainter>

// Each overlay adds its test and its painter here, in the order they are drawn.
bool HasOverlays(const CLatticeView& view) {
    return HasReadingOverlays(view) || HasPickMarks(view);
}

void PaintOverlays(QPainter& painter, const CLatticeView& view, const OverlayFrame& overlay) {
    if (HasReadingOverlays(view))
        PaintReadingOverlays(painter, view, overlay);
    if (HasPickMarks(view))
        PaintPickMarks(painter, view, overlay);
}
