#include "Solids.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A face's normal by Newell's method, which also holds for faces of more than
// three corners that are only nearly flat.
Vec3 FaceNormal(const std::vector<Vec3>& vertices, const std::vector<int>& face) {
    Vec3 normal;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 p = vertices[face[i]];
        const Vec3 q = vertices[face[(i + 1) % face.size()]];
        normal = normal + Vec3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x),
                               (p.x - q.x) * (p.y + q.y)};
    }
    return normal;
}

// Centres the solid, scales it to radius 1 and winds every face outwards, so the
// tables below need only list each face's corners in some cyclic order.
Solid Finished(std::vector<Vec3> vertices, std::vector<std::vector<int>> faces, double yaw,
               double pitch) {
    Vec3 centre;
    for (const Vec3& v : vertices)
        centre = centre + v;
    centre = (1.0 / static_cast<double>(vertices.size())) * centre;
    double radius = 0;
    for (Vec3& v : vertices) {
        v = v - centre;
        radius = std::max(radius, Length(v));
    }
    for (Vec3& v : vertices)
        v = (1.0 / radius) * v;
    for (std::vector<int>& face : faces) {
        Vec3 middle;
        for (const int i : face)
            middle = middle + vertices[i];
        if (Dot(FaceNormal(vertices, face), middle) < 0)
            std::reverse(face.begin(), face.end());
    }
    return {std::move(vertices), std::move(faces), yaw, pitch};
}

// A ring of n corners about the vertical axis at height y, in the plane x-z.
void AddRing(std::vector<Vec3>& vertices, int n, double radius, double y, double startDegrees) {
    for (int k = 0; k < n; ++k) {
        const double angle = (startDegrees + 360.0 * k / n) * kPi / 180;
        vertices.push_back({radius * std::cos(angle), y, radius * std::sin(angle)});
    }
}

// The side faces between two rings of n corners starting at `lower` and `upper`.
void AddSides(std::vector<std::vector<int>>& faces, int n, int lower, int upper) {
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        faces.push_back({lower + k, lower + next, upper + next, upper + k});
    }
}

std::vector<int> RingFace(int n, int first) {
    std::vector<int> face;
    for (int k = 0; k < n; ++k)
        face.push_back(first + k);
    return face;
}

Solid Cube() {
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
    return Finished(
        v, {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}, 28,
        24);
}

Solid Octahedron() {
    const std::vector<Vec3> v{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<std::vector<int>> faces;
    for (const int x : {0, 1})
        for (const int y : {2, 3})
            for (const int z : {4, 5})
                faces.push_back({x, y, z});
    return Finished(v, faces, 22, 14);
}

// One edge level on top and the opposite one below it across, turned so that
// three of the four faces show.
Solid Tetrahedron() {
    const double h = std::sqrt(0.5);
    const std::vector<Vec3> v{{-1, h, 0}, {1, h, 0}, {0, -h, -1}, {0, -h, 1}};
    return Finished(v, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}, 102, 26);
}

// Hexagonal prism of half height h: corners 0-5 below, 6-11 above.
Solid HexagonalPrism(double h, double yaw, double pitch) {
    std::vector<Vec3> v;
    AddRing(v, 6, 1, -h, 0);
    AddRing(v, 6, 1, h, 0);
    std::vector<std::vector<int>> faces{RingFace(6, 0), RingFace(6, 6)};
    AddSides(faces, 6, 0, 6);
    return Finished(v, faces, yaw, pitch);
}

Solid HexagonalBipyramid() {
    std::vector<Vec3> v;
    AddRing(v, 6, 1, 0, 0);
    v.push_back({0, 1.7, 0});
    v.push_back({0, -1.7, 0});
    std::vector<std::vector<int>> faces;
    for (int k = 0; k < 6; ++k) {
        faces.push_back({k, (k + 1) % 6, 6});
        faces.push_back({k, (k + 1) % 6, 7});
    }
    return Finished(v, faces, 15, 14);
}

Solid CappedHexagonalPrism() {
    std::vector<Vec3> v;
    AddRing(v, 6, 1, -1.2, 0);
    AddRing(v, 6, 1, 0.9, 0);
    v.push_back({0, 2.0, 0});
    std::vector<std::vector<int>> faces{RingFace(6, 0)};
    AddSides(faces, 6, 0, 6);
    for (int k = 0; k < 6; ++k)
        faces.push_back({6 + k, 6 + (k + 1) % 6, 12});
    return Finished(v, faces, 15, 16);
}

// The pyritohedron {210}: the cube's corners and, on each face of the cube, a
// roof edge. Each roof edge carries two pentagons, one on either side.
Solid Pyritohedron() {
    const double h = 0.5, a = 1 + h, b = 1 - h * h;
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
    auto set = [](Vec3& p, int axis, double value) {
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
    };
    // Roof corner on axis i at side s, offset u along axis i + 1.
    auto roof = [&](int i, int s, int u) { return 8 + i * 4 + (s > 0 ? 2 : 0) + (u > 0 ? 1 : 0); };
    for (int i = 0; i < 3; ++i)
        for (const int s : {-1, 1})
            for (const int u : {-1, 1}) {
                Vec3 p;
                set(p, i, s * a);
                set(p, (i + 1) % 3, u * b);
                v.push_back(p);
            }
    auto corner = [](Vec3 p) { return (p.x > 0 ? 1 : 0) + (p.y > 0 ? 2 : 0) + (p.z > 0 ? 4 : 0); };
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < 3; ++i) {
        const int along = (i + 1) % 3, across = (i + 2) % 3;
        for (const int s : {-1, 1})
            for (const int t : {-1, 1}) {
                Vec3 high, low;
                set(high, i, s);
                set(high, across, t);
                set(high, along, 1);
                set(low, i, s);
                set(low, across, t);
                set(low, along, -1);
                faces.push_back(
                    {roof(i, s, -1), roof(i, s, 1), corner(high), roof(across, t, s), corner(low)});
            }
    }
    return Finished(v, faces, 24, 20);
}

// A blade: a flattened six-sided prism, its broad faces front and back, cut at a
// slant below and ending above in two faces that meet off the middle, as the
// inclined axis of a monoclinic crystal gives.
Solid MonoclinicPrism() {
    const double half = 0.3; // half the thickness of the blade
    const std::vector<Vec3> section{{1, 0, 0},  {0.55, 0, half},   {-0.55, 0, half},
                                    {-1, 0, 0}, {-0.55, 0, -half}, {0.55, 0, -half}};
    const double ridge = 0.2, peak = 1.9; // where the two end faces meet, and how high
    auto endHeight = [&](double x) {
        return x > ridge ? peak - 0.85 * (x - ridge) : peak - 0.5 * (ridge - x);
    };
    std::vector<Vec3> v;
    for (const Vec3& p : section)
        v.push_back({p.x, -1.9 + 0.3 * p.x, p.z});
    for (const Vec3& p : section)
        v.push_back({p.x, endHeight(p.x), p.z});
    v.push_back({ridge, peak, half});
    v.push_back({ridge, peak, -half});
    // Leaning a little, which looks less stiff than a blade standing upright.
    const double lean = 10 * kPi / 180;
    for (Vec3& p : v)
        p = {p.x * std::cos(lean) - p.y * std::sin(lean),
             p.x * std::sin(lean) + p.y * std::cos(lean), p.z};
    const std::vector<std::vector<int>> faces{
        RingFace(6, 0),     {0, 1, 7, 6},  {1, 2, 8, 12, 7},   {2, 3, 9, 8},       {3, 4, 10, 9},
        {4, 5, 11, 13, 10}, {5, 0, 6, 11}, {6, 7, 12, 13, 11}, {8, 9, 10, 13, 12},
    };
    return Finished(v, faces, -24, 12);
}

} // namespace

Solid MakeSolid(SolidKind kind) {
    switch (kind) {
    case SolidKind::Cube:
        return Cube();
    case SolidKind::Octahedron:
        return Octahedron();
    case SolidKind::Tetrahedron:
        return Tetrahedron();
    case SolidKind::HexagonalPrism:
        return HexagonalPrism(1.1, 15, 18);
    case SolidKind::HexagonalBipyramid:
        return HexagonalBipyramid();
    case SolidKind::CappedHexagonalPrism:
        return CappedHexagonalPrism();
    case SolidKind::Pyritohedron:
        return Pyritohedron();
    case SolidKind::Tablet:
        return HexagonalPrism(0.22, 12, 32);
    case SolidKind::MonoclinicPrism:
        return MonoclinicPrism();
    }
    return Cube();
}
