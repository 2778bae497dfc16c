#pragma once

#include <QPointF>

#include <array>
#include <optional>

class CLattice;
class QPainter;
struct FrameInput;

// The cell axes: a triad of arrows along a, b and c in the lower left corner
// of the picture, turned as the model is, in the colours of the rods along them.

// One arrow as it is seen: the axis's unit direction in model space turned by
// the camera, on the picture (x to the right, y upwards; length one across the
// view, less as the axis turns towards or away from the viewer) and towards
// the viewer (the third component, positive towards the eye).
struct TriadArrow {
    double x, y, towardsViewer;
};

// The arrows of a, b and c, along the model directions that the lattice gives
// its cell axes (CLattice::CellToModel), under the rotation part of a
// column-major model-view matrix. None for a lattice without a cell.
std::optional<std::array<TriadArrow, 3>> CellAxisArrows(const CLattice& lattice,
                                                        const float modelView[16]);

// Where the triad stands in a frame of this height, in its pixels from the
// top left: the common tail of the arrows, and the length of an arrow across
// the view.
struct TriadPlace {
    QPointF origin;
    double length;
};
TriadPlace PlaceTriad(int frameHeight, double unit);

// Draws the triad of the frame's lattice under its camera; unit as OverlayUnit gives it.
void PaintCellAxes(QPainter& painter, const FrameInput& frame, int frameHeight, double unit);
