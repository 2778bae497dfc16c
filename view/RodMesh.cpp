/*
 * Turns a rod's position, angles and length into triangles already placed in the scene. Six axis
 * rotations are multiplied once into one matrix, which then turns each corner and its normal
 * before the position is added. The triangles are appended without indices, so several rods can
 * follow one another in one vector.
 */
#include "RodMesh.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// A 3 x 3 rotation, row-major.
struct Rotation {
    double m[3][3];
    Rotation operator*(const Rotation& o) const {
        Rotation r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
};

// Right-handed rotation by degrees about the axis (0 x, 1 y, 2 z), as glRotated.
Rotation About(int axis, double degrees) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // The other two axes follow in cyclic order, which keeps the turn right-handed for all three:
    // axis 1 gives a = 2 and b = 0, so 90 degrees takes z to x.
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    Rotation r{};
    r.m[axis][axis] = 1;
    r.m[a][a] = c;
    r.m[a][b] = -s;
    r.m[b][a] = s;
    r.m[b][b] = c;
    return r;
}

} // namespace

void AppendRod(const CRod& rod, double radius, int slices, std::vector<RodVertex>& out) {
    // The order of CRod::Draw: the cell rotation about x, y, z, then the base one.
    const Rotation turn = About(0, rod.m_cellRot[0]) * About(1, rod.m_cellRot[1]) *
                          About(2, rod.m_cellRot[2]) * About(0, rod.m_baseRot[0]) *
                          About(1, rod.m_baseRot[1]) * About(2, rod.m_baseRot[2]);
    auto vertex = [&](double sx, double cy, double z) {
        const double local[3] = {radius * sx, radius * cy, z};
        // The normal is turned but neither scaled nor moved, so it keeps unit length whatever the
        // radius.
        const double normal[3] = {sx, cy, 0};
        RodVertex v;
        double p[3], n[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = n[i] = 0;
            for (int k = 0; k < 3; ++k) {
                p[i] += turn.m[i][k] * local[k];
                n[i] += turn.m[i][k] * normal[k];
            }
        }
        v.x = float(rod.m_pos.x + p[0]);
        v.y = float(rod.m_pos.y + p[1]);
        v.z = float(rod.m_pos.z + p[2]);
        v.nx = float(n[0]);
        v.ny = float(n[1]);
        v.nz = float(n[2]);
        return v;
    };
    for (int i = 0; i < slices; ++i) {
        // GLU starts its slices at +y and runs towards +x.
        const double a0 = 2 * kPi * i / slices, a1 = 2 * kPi * (i + 1) / slices;
        const RodVertex p00 = vertex(std::sin(a0), std::cos(a0), 0);
        const RodVertex p01 = vertex(std::sin(a0), std::cos(a0), rod.m_length);
        const RodVertex p10 = vertex(std::sin(a1), std::cos(a1), 0);
        const RodVertex p11 = vertex(std::sin(a1), std::cos(a1), rod.m_length);
        // Two triangles share the diagonal from p00 to p11, so a slice adds six vertices and 8
        // slices add 48; the ends stay open.
        out.insert(out.end(), {p00, p10, p11, p00, p11, p01});
    }
}
