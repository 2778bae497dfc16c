#pragma once

#include "Lattice.h"

#include <vector>

// The cell-edge rods of the fast path as one triangle mesh per axis, built on the
// CPU with each rod's own placement, so that all rods of an axis are one draw.
// The vertices and normals are those GLU's cylinder would give, transformed.
struct RodVertex {
    float x, y, z, nx, ny, nz;
};

// Appends the triangles of one rod: radius and slices as for gluCylinder, one stack.
void AppendRod(const CRod& rod, double radius, int slices, std::vector<RodVertex>& out);
