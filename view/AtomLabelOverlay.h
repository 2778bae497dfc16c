#pragma once

#include <QPointF>
#include <QString>

#include <vector>

class QPainter;
struct FrameInput;

// The atom labels: each atom's element symbol (L, O or T for the lattice
// points and the sites of the bare lattices and the packings) on the atom, for
// every atom whose middle the viewer sees.

struct AtomLabel {
    QString text;
    QPointF at;   // the atom's centre on the frame's window: device pixels from the bottom left
    int material; // the atom's, for a text that reads on it
};

// The labels of the atoms the frame draws, at their radii as drawn, leaving out
// each atom that a nearer one covers where the line of sight through its centre
// meets it, and each at or behind the eye.
std::vector<AtomLabel> VisibleAtomLabels(const FrameInput& frame);

// Draws the frame's labels; unit as OverlayUnit gives it.
void PaintAtomLabels(QPainter& painter, const FrameInput& frame, int frameHeight, double unit);
