#include "RodAxis.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The image of the unit z axis under a right-handed rotation by degrees about
// the axis (0 x, 1 y, 2 z), as glRotated turns it.
void Rotate(int axis, double degrees, double v[3]) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    const double va = v[a], vb = v[b];
    v[a] = c * va - s * vb;
    v[b] = s * va + c * vb;
}

} // namespace

RodAxis AxisOfRod(const CRod& rod) {
    // CRod::Draw turns by the cell rotation about x, y, z, then by the base one;
    // applied to a direction, the last rotation acts first.
    double dir[3] = {0, 0, 1};
    const double turns[6][2] = {{2, rod.m_baseRot[2]}, {1, rod.m_baseRot[1]},
                                {0, rod.m_baseRot[0]}, {2, rod.m_cellRot[2]},
                                {1, rod.m_cellRot[1]}, {0, rod.m_cellRot[0]}};
    for (const auto& turn : turns)
        Rotate(int(turn[0]), turn[1], dir);
    const double base[3] = {rod.m_pos.x, rod.m_pos.y, rod.m_pos.z};
    RodAxis axis;
    for (int i = 0; i < 3; ++i) {
        axis.start[i] = float(base[i]);
        axis.end[i] = float(base[i] + rod.m_length * dir[i]);
    }
    return axis;
}
