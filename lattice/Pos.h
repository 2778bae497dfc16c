#pragma once

// A point in model coordinates (or, inside a builder, in cell coordinates).
class CPos {
public:
    CPos() = default;
    CPos(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CPos(const CPos&) = default;
    CPos& operator=(const CPos&) = default;
    virtual ~CPos() = default;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
