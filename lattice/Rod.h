#pragma once

#include "Object.h"
#include "Pos.h"

struct GLUquadric;

// A cylinder from m_pos along the direction that the rotations turn +z onto:
// Rx(cell[0]) Ry(cell[1]) Rz(cell[2]) Rx(base[0]) Ry(base[1]) Rz(base[2]) (0, 0, 1).
class CRod : public CObject {
public:
    CRod(const CPos& pos, double length, const double baseRot[3], const double cellRot[3]);
    CRod(const CRod&) = delete;
    CRod& operator=(const CRod&) = delete;
    ~CRod() override;

    void Draw(double radius, int slices) const;

    CPos m_pos;
    double m_length = 0.0;                 // model units
    double m_baseRot[3] = {0.0, 0.0, 0.0}; // degrees about x, y, z, applied first
    double m_cellRot[3] = {0.0, 0.0, 0.0}; // degrees about x, y, z, applied after m_baseRot
    GLUquadric* m_quadric = nullptr;
};
