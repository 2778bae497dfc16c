#pragma once

class CLatticeView;
class QPainter;
struct OverlayFrame;

// The overlays that help read the picture, as the View menu switches them:
// the atom labels, then the cell axes, then the legend over both.
bool HasReadingOverlays(const CLatticeView& view);
void PaintReadingOverlays(QPainter& painter, const CLatticeView& view, const OverlayFrame& overlay);
