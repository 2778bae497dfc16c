#pragma once

#include "Lattice.h"

// Where a cell-edge rod runs in model space: the axis of the cylinder that
// CRod::Draw gives gluCylinder, from its base to its far end. The fast path
// ray-casts the rods from these two points.
struct RodAxis {
    float start[3];
    float end[3];
};

RodAxis AxisOfRod(const CRod& rod);
