// Families of lattice planes by their Miller indices: spacing, the layers that
// hold lattice points, each layer's section of the cell or block, and the atoms
// on a layer.
//
// Everything is worked in fractions of the conventional cell. The layer step is
// exact: lattice translations are integers plus the centring vectors, kept in
// sixths so that halves and thirds stay whole numbers.
#include "MillerPlane.h"

#include "Lattice.h"
#include "LatticeCodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int kSixths = 6;
// Atoms within this much of a layer's value h x + k y + l z lie on it; one unit
// of the value is d(hkl), so the tolerance scales with the family, not the model.
constexpr double kOnLayer = 1e-6;

struct Sixths {
    int x, y, z;
};

// The centring translations besides the integer ones. The close packing's
// interior point (hexagonal, code BodyCentered) is a second atom of the basis,
// not a translation, and has none.
struct CentringRow {
    int centering;
    int count;
    Sixths vectors[3];
};
constexpr CentringRow kCentrings[] = {
    {Centering::BodyCentered, 1, {{3, 3, 3}}},
    {Centering::EndCentered, 1, {{0, 3, 3}}}, // the faces spanned by b and c
    {Centering::FaceCentered, 3, {{0, 3, 3}, {3, 0, 3}, {3, 3, 0}}},
};

const CentringRow* CentringOf(int system, int centering) {
    if (system == LatticeSystem::Hexagonal && centering == Centering::BodyCentered)
        return nullptr;
    for (const CentringRow& row : kCentrings)
        if (row.centering == centering)
            return &row;
    return nullptr;
}

using Matrix = std::array<std::array<double, 3>, 3>;

// What every question about one family of one cell needs.
struct FamilyFrame {
    bool usable = false;
    int idx[3] = {0, 0, 0};
    Matrix inverse{}; // model (angstrom, before centring) to cell fractions
    int stepSixths = 0;
    int extent = 1; // the block's fractions run 0..2
    CPos centre;
    double factor = 1.0;
};

// The cell's columns a, b, c in model coordinates, through the lattice's own map.
Matrix CellMatrix(const CLattice& lattice) {
    const CPos a = lattice.CellToModel(lattice.m_a, 0, 0);
    const CPos b = lattice.CellToModel(0, lattice.m_b, 0);
    const CPos c = lattice.CellToModel(0, 0, lattice.m_c);
    return {{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}}};
}

bool Invert(const Matrix& m, Matrix& out) {
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    double volumeScale = 1.0; // product of the column lengths
    for (int j = 0; j < 3; ++j)
        volumeScale *= std::sqrt(m[0][j] * m[0][j] + m[1][j] * m[1][j] + m[2][j] * m[2][j]);
    // A flat cell (angles that close it up) has no planes to speak of.
    if (!std::isfinite(det) || !std::isfinite(volumeScale) ||
        !(std::fabs(det) > 1e-9 * volumeScale))
        return false;
    out = {{{c00, m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][1] * m[1][2] - m[0][2] * m[1][1]},
            {c01, m[0][0] * m[2][2] - m[0][2] * m[2][0], m[0][2] * m[1][0] - m[0][0] * m[1][2]},
            {c02, m[0][1] * m[2][0] - m[0][0] * m[2][1], m[0][0] * m[1][1] - m[0][1] * m[1][0]}}};
    for (auto& row : out)
        for (double& e : row) {
            e /= det;
            if (!std::isfinite(e))
                return false;
        }
    return true;
}

int StepSixths(const CLattice& lattice, const int idx[3]) {
    int step = std::gcd(kSixths * idx[0], std::gcd(kSixths * idx[1], kSixths * idx[2]));
    if (const CentringRow* row = CentringOf(lattice.m_system, lattice.m_centering))
        for (int i = 0; i < row->count; ++i) {
            const Sixths& t = row->vectors[i];
            step = std::gcd(step, idx[0] * t.x + idx[1] * t.y + idx[2] * t.z);
        }
    return step;
}

FamilyFrame FrameOf(const CLattice& lattice, const MillerIndices& m, int multiple) {
    FamilyFrame f;
    if (!IsValidMiller(m) || !(lattice.m_a > 0 && lattice.m_b > 0 && lattice.m_c > 0))
        return f;
    if (!Invert(CellMatrix(lattice), f.inverse))
        return f;
    f.idx[0] = m.h;
    f.idx[1] = m.k;
    f.idx[2] = m.l;
    f.stepSixths = StepSixths(lattice, f.idx);
    f.extent = multiple ? 2 : 1;
    f.centre = lattice.BlockCentre(multiple);
    f.factor = lattice.NormalisationFactor(multiple);
    f.usable = std::isfinite(f.factor) && f.factor > 0;
    return f;
}

// Integer division rounding down or up, for a positive divisor.
int FloorDiv(int num, int den) {
    return num / den - (num % den != 0 && num < 0 ? 1 : 0);
}
int CeilDiv(int num, int den) {
    return num / den + (num % den != 0 && num > 0 ? 1 : 0);
}

// The reciprocal vector h a* + k b* + l c* in model axes (1/angstrom).
CPos ReciprocalVector(const FamilyFrame& f) {
    const Matrix& g = f.inverse; // its transpose carries the indices
    return CPos(g[0][0] * f.idx[0] + g[1][0] * f.idx[1] + g[2][0] * f.idx[2],
                g[0][1] * f.idx[0] + g[1][1] * f.idx[1] + g[2][1] * f.idx[2],
                g[0][2] * f.idx[0] + g[1][2] * f.idx[1] + g[2][2] * f.idx[2]);
}

double Length(const CPos& p) {
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

CPos Cross(const CPos& p, const CPos& q) {
    return CPos(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x);
}

double Dot(const CPos& p, const CPos& q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}

// A scene position (centred and normalised) back to cell fractions.
std::array<double, 3> FractionsOf(const FamilyFrame& f, const CPos& scene) {
    const double p[3] = {scene.x / f.factor + f.centre.x, scene.y / f.factor + f.centre.y,
                         scene.z / f.factor + f.centre.z};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = f.inverse[i][0] * p[0] + f.inverse[i][1] * p[1] + f.inverse[i][2] * p[2];
    return out;
}

bool OnLayer(const FamilyFrame& f, const std::array<double, 3>& x, double value) {
    const double v = f.idx[0] * x[0] + f.idx[1] * x[1] + f.idx[2] * x[2];
    return std::fabs(v - value) <= kOnLayer;
}

// An exact fraction of an axis, for the section's corners.
struct Fraction {
    long long num, den; // den > 0
    double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
};
using SectionPoint = std::array<Fraction, 3>;

bool SamePoint(const SectionPoint& p, const SectionPoint& q) {
    for (int i = 0; i < 3; ++i)
        if (p[i].num * q[i].den != q[i].num * p[i].den)
            return false;
    return true;
}

void AddOnce(std::vector<SectionPoint>& points, const SectionPoint& p) {
    for (const SectionPoint& q : points)
        if (SamePoint(p, q))
            return;
    points.push_back(p);
}

// Where the plane h x + k y + l z = valueSixths / 6 meets the twelve edges of the
// parallelepiped [0, extent]^3; an edge that lies in the plane gives both ends.
std::vector<SectionPoint> SectionCorners(const FamilyFrame& f, long long valueSixths) {
    std::vector<SectionPoint> points;
    const int e = f.extent;
    for (int axis = 0; axis < 3; ++axis) {
        const int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (int p : {0, e})
            for (int q : {0, e}) {
                const long long fixedSixths =
                    static_cast<long long>(kSixths) * (f.idx[j] * p + f.idx[k] * q);
                SectionPoint point;
                point[j] = {p, 1};
                point[k] = {q, 1};
                const int c = f.idx[axis];
                if (c == 0) {
                    if (fixedSixths != valueSixths)
                        continue;
                    for (int t : {0, e}) {
                        point[axis] = {t, 1};
                        AddOnce(points, point);
                    }
                    continue;
                }
                long long num = valueSixths - fixedSixths,
                          den = static_cast<long long>(kSixths) * c;
                if (den < 0) {
                    num = -num;
                    den = -den;
                }
                if (num < 0 || num > e * den)
                    continue;
                point[axis] = {num, den};
                AddOnce(points, point);
            }
    }
    return points;
}

} // namespace

bool IsValidMiller(const MillerIndices& m) {
    for (int i : {m.h, m.k, m.l})
        if (i < -kMillerIndexLimit || i > kMillerIndexLimit)
            return false;
    return m.h != 0 || m.k != 0 || m.l != 0;
}

MillerFamily MillerFamilyOf(const CLattice& lattice, const MillerIndices& m, int multiple) {
    MillerFamily family;
    const FamilyFrame f = FrameOf(lattice, m, multiple);
    if (!f.usable) {
        family.lastLayer = family.firstLayer - 1;
        return family;
    }
    family.spacing = 1 / Length(ReciprocalVector(f));
    family.layerSpacing = family.spacing * f.stepSixths / kSixths;
    // The value h x + k y + l z runs over the corners from the sum of the negative
    // indices to the sum of the positive ones, times the extent.
    int low = 0, high = 0;
    for (int i : f.idx)
        (i < 0 ? low : high) += kSixths * f.extent * i;
    family.firstLayer = CeilDiv(low, f.stepSixths);
    family.lastLayer = FloorDiv(high, f.stepSixths);
    return family;
}

CPos MillerNormal(const CLattice& lattice, const MillerIndices& m) {
    const FamilyFrame f = FrameOf(lattice, m, 0);
    if (!f.usable)
        return CPos(0, 0, 0);
    const CPos g = ReciprocalVector(f);
    const double length = Length(g);
    return CPos(g.x / length, g.y / length, g.z / length);
}

std::vector<CPos> MillerPolygon(const CLattice& lattice, const MillerIndices& m, int multiple,
                                int layer) {
    const MillerFamily family = MillerFamilyOf(lattice, m, multiple);
    if (layer < family.firstLayer || layer > family.lastLayer)
        return {};
    const FamilyFrame f = FrameOf(lattice, m, multiple);
    std::vector<CPos> polygon;
    for (const SectionPoint& p : SectionCorners(f, static_cast<long long>(layer) * f.stepSixths)) {
        CPos q = lattice.CellToModel(p[0].Value() * lattice.m_a, p[1].Value() * lattice.m_b,
                                     p[2].Value() * lattice.m_c);
        frame_detail::Shift(q, f.centre);
        frame_detail::Scale(q, f.factor);
        polygon.push_back(q);
    }
    if (polygon.size() < 3)
        return polygon;

    // Angles in the plane around the centroid, in a basis (u, w) with u x w along
    // the normal, so that they grow anticlockwise seen from the normal's tip.
    CPos centroid(0, 0, 0);
    for (const CPos& p : polygon) {
        centroid.x += p.x / polygon.size();
        centroid.y += p.y / polygon.size();
        centroid.z += p.z / polygon.size();
    }
    const CPos n = MillerNormal(lattice, m);
    const CPos axis = std::fabs(n.x) < 0.6 ? CPos(1, 0, 0) : CPos(0, 1, 0);
    CPos u = Cross(n, axis);
    const double uLength = Length(u);
    u = CPos(u.x / uLength, u.y / uLength, u.z / uLength);
    const CPos w = Cross(n, u);
    auto angle = [&](const CPos& p) {
        const CPos d(p.x - centroid.x, p.y - centroid.y, p.z - centroid.z);
        return std::atan2(Dot(d, w), Dot(d, u));
    };
    std::sort(polygon.begin(), polygon.end(),
              [&](const CPos& p, const CPos& q) { return angle(p) < angle(q); });
    return polygon;
}

void ClearMillerMarks(CLattice& lattice) {
    for (AtomList* list : {&lattice.m_latticeAtoms, &lattice.m_siteAtoms})
        for (CAtom* atom : *list)
            atom->m_onMillerPlane = false;
}

int MarkMillerPlane(CLattice& lattice, const MillerIndices& m, int multiple, int layer) {
    ClearMillerMarks(lattice);
    const MillerFamily family = MillerFamilyOf(lattice, m, multiple);
    if (layer < family.firstLayer || layer > family.lastLayer)
        return 0;
    const FamilyFrame f = FrameOf(lattice, m, multiple);
    const double value = static_cast<double>(layer) * f.stepSixths / kSixths;

    for (CAtom* atom : lattice.m_siteAtoms)
        atom->m_onMillerPlane = OnLayer(f, FractionsOf(f, atom->m_pos), value);

    // Neighbouring cells of the block each hold their shared corners and faces.
    std::vector<std::array<double, 3>> distinct;
    for (CAtom* atom : lattice.m_latticeAtoms) {
        const std::array<double, 3> x = FractionsOf(f, atom->m_pos);
        atom->m_onMillerPlane = OnLayer(f, x, value);
        if (!atom->m_onMillerPlane)
            continue;
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const auto& y) {
            return std::fabs(x[0] - y[0]) <= kOnLayer && std::fabs(x[1] - y[1]) <= kOnLayer &&
                   std::fabs(x[2] - y[2]) <= kOnLayer;
        });
        if (!seen)
            distinct.push_back(x);
    }
    return static_cast<int>(distinct.size());
}
