#pragma once

#include <QSize>

class CLatticeView;
class QPainter;
struct FrameInput;

// What is drawn over the 3D picture, in the view's frames and in pictures
// alike: called after the scene is drawn, with a painter on the frame's pixels
// (device pixels, origin top left), the frame's description (its camera among
// it), and the scale of the frame against the view on screen (2 for a picture
// twice the view's size), so that an overlay keeps its look in a picture.
struct OverlayFrame {
    const FrameInput& frame;
    QSize pixels;
    double scale;
};

// Whether any overlay is on: without one the frame is drawn with no painter at all.
bool HasOverlays(const CLatticeView& view);
void PaintOverlays(QPainter& painter, const CLatticeView& view, const OverlayFrame& overlay);
