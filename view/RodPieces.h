#pragma once

#include "RodAxis.h"

#include <vector>

// The pieces of a rod that can be seen: a rod runs from atom centre to atom
// centre, and every part of its tube that lies inside a sphere drawn over it is
// hidden by that sphere from every side. Cutting those parts away leaves far
// fewer pixels to shade and not one pixel changed, provided each cut is deep
// enough inside its sphere that the sphere is whole at every pixel the cut
// part could reach: `margin` is that depth in model units.
struct Ball {
    double x, y, z, radius;
};

// One visible stretch of the axis, as distances from its start.
struct RodPiece {
    double from, to;
};

// The stretches of the axis whose tube of radius `rodRadius` is not wholly
// inside one of the balls shrunk by `margin`, in order along the axis.
void VisibleRodPieces(const RodAxis& axis, double rodRadius, const std::vector<Ball>& balls,
                      double margin, std::vector<RodPiece>& pieces);
