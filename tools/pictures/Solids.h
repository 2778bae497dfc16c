#pragma once

#include "Vec3.h"

#include <vector>

// The crystal forms the pictures show.
enum class SolidKind {
    Cube,
    Octahedron,
    Tetrahedron,
    HexagonalPrism,
    HexagonalBipyramid,
    CappedHexagonalPrism, // a hexagonal prism ending in a pyramid on one side only
    Pyritohedron,
    Tablet, // a flat hexagonal prism
    MonoclinicPrism,
};

// A convex polyhedron about the origin, with its outer radius 1. Each face lists
// its corners in order, counter-clockwise seen from outside. yaw and pitch turn
// it to the view it is drawn in (see Turned).
struct Solid {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> faces;
    double yaw = 0;
    double pitch = 0;
};

Solid MakeSolid(SolidKind kind);
