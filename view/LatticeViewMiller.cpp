// The Miller plane on the view: its state, the marking after every change, what a
// frame draws of it, and the turn that makes it face the viewer. The geometry is
// lattice/MillerPlane.h's.
#include "LatticeView.h"

#include "LatticeCodes.h"
#include "RotationMatrix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Translucent enough that the atoms behind the plane show through it, opaque
// enough that its colour reads on every background.
constexpr float kMillerPlaneOpacity = 0.4f;

using Matrix3 = std::array<std::array<double, 3>, 3>;

Matrix3 Identity() {
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 p{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                p[r][c] += a[r][k] * b[k][c];
    return p;
}

// A turn by degrees about axis 0, 1 or 2 (x, y, z), as glRotated makes it.
Matrix3 Turn(int axis, double degrees) {
    const double t = degrees * 3.14159265358979323846 / 180;
    const double c = std::cos(t), s = std::sin(t);
    const int j = (axis + 1) % 3, k = (axis + 2) % 3;
    Matrix3 m = Identity();
    m[j][j] = c;
    m[j][k] = -s;
    m[k][j] = s;
    m[k][k] = c;
    return m;
}

// The view's turns about x, then y, then z (LatticeViewCamera.cpp).
Matrix3 TurnsAboutAxes(const double angles[3]) {
    return Multiply(Multiply(Turn(0, angles[0]), Turn(1, angles[1])), Turn(2, angles[2]));
}

// The rotation part of a column-major 4 x 4 matrix, and back.
Matrix3 RotationOf(const float m[16]) {
    Matrix3 r{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r[row][col] = m[col * 4 + row];
    return r;
}

void StoreRotation(const Matrix3& r, float m[16]) {
    std::fill(m, m + 16, 0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[col * 4 + row] = float(r[row][col]);
    m[15] = 1.0f;
}

// The least turn that takes the unit vector e to +z (towards the viewer). From
// straight away it is half a turn about the vertical, which keeps up up.
Matrix3 TurnOntoViewAxis(const std::array<double, 3>& e) {
    const double c = e[2];
    if (1 + c < 1e-12)
        return {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
    // Rodrigues' formula with v = e x z: I + [v]x + [v]x^2 / (1 + c).
    const double vx = e[1], vy = -e[0];
    const Matrix3 k = {{{0, 0, vy}, {0, 0, -vx}, {-vy, vx, 0}}};
    const Matrix3 k2 = Multiply(k, k);
    Matrix3 q = Identity();
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            q[r][col] += k[r][col] + k2[r][col] / (1 + c);
    return q;
}

bool Near(double value, double wanted) {
    return std::fabs(value - wanted) <= 1e-9 * std::max(1.0, std::fabs(wanted));
}

} // namespace

MillerFamily CLatticeView::CurrentMillerFamily() const {
    return MillerFamilyOf(m_lattice, m_miller, m_multipleCells);
}

bool CLatticeView::MillerFourIndex() const {
    const CLattice& l = m_lattice;
    const bool hexagonalSystem =
        l.m_system == LatticeSystem::Hexagonal || l.m_system == LatticeSystem::Trigonal;
    // A trigonal cell on rhombohedral axes has three equal angles: no i there.
    return hexagonalSystem && Near(l.m_a, l.m_b) && Near(l.m_alpha, 90) && Near(l.m_beta, 90) &&
           Near(l.m_gamma, 120);
}

void CLatticeView::RemarkMillerPlane() {
    const MillerFamily family = CurrentMillerFamily();
    if (family.firstLayer <= family.lastLayer)
        m_millerLayer = std::clamp(m_millerLayer, family.firstLayer, family.lastLayer);
    // Counted while the plane is off as well, for the controls to show.
    m_millerPoints = MarkMillerPlane(m_lattice, m_miller, m_multipleCells, m_millerLayer);
    if (m_millerShown) {
        m_millerPolygon = MillerPolygon(m_lattice, m_miller, m_multipleCells, m_millerLayer);
    } else {
        ClearMillerMarks(m_lattice);
        m_millerPolygon.clear();
    }
    if (m_millerHook)
        m_millerHook();
}

void CLatticeView::ShowMillerPlane(bool shown) {
    m_millerShown = shown ? 1 : 0;
    RemarkMillerPlane();
    Redraw();
}

void CLatticeView::SetMillerIndices(MillerIndices indices) {
    if (!IsValidMiller(indices))
        return;
    m_miller = indices;
    RemarkMillerPlane(); // keeps the layer where the new family reaches it
    Redraw();
}

void CLatticeView::PreviousMillerLayer() {
    const MillerFamily family = CurrentMillerFamily();
    if (family.firstLayer > family.lastLayer)
        return;
    m_millerLayer = m_millerLayer <= family.firstLayer ? family.lastLayer : m_millerLayer - 1;
    RemarkMillerPlane();
    Redraw();
}

void CLatticeView::NextMillerLayer() {
    const MillerFamily family = CurrentMillerFamily();
    if (family.firstLayer > family.lastLayer)
        return;
    m_millerLayer = m_millerLayer >= family.lastLayer ? family.firstLayer : m_millerLayer + 1;
    RemarkMillerPlane();
    Redraw();
}

// The model-view rotation is spin x pending x m_rotation x preset (LatticeViewCamera.cpp).
// The turn goes on the viewer's side of all of it, and the spin and pending turns are
// folded into m_rotation with it, so that the preset angles stay as they were.
void CLatticeView::ViewAlongMillerNormal() {
    if (!m_millerShown)
        return;
    const CPos n = MillerNormal(m_lattice, m_miller);
    if (n.x == 0 && n.y == 0 && n.z == 0)
        return;
    const Matrix3 outer =
        Multiply(Multiply(TurnsAboutAxes(m_spinAngles), TurnsAboutAxes(m_pendingRot)),
                 RotationOf(m_rotation));
    const Matrix3 whole = Multiply(outer, TurnsAboutAxes(m_presetAngles));
    std::array<double, 3> eye{};
    for (int r = 0; r < 3; ++r)
        eye[r] = whole[r][0] * n.x + whole[r][1] * n.y + whole[r][2] * n.z;
    const double length = std::sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]);
    for (double& e : eye)
        e /= length;
    StoreRotation(Multiply(TurnOntoViewAxis(eye), outer), m_rotation);
    Orthonormalise(m_rotation);
    std::fill(std::begin(m_spinAngles), std::end(m_spinAngles), 0.0);
    std::fill(std::begin(m_pendingRot), std::end(m_pendingRot), 0.0);
    Redraw();
}

void CLatticeView::FillMillerPlane(FrameMillerPlane& plane) const {
    plane.shown = m_millerShown != 0;
    plane.indices = m_miller;
    plane.layer = m_millerLayer;
    plane.fourIndex = MillerFourIndex();
    const float* diffuse = m_materials[kMillerPlaneMaterial].diffuse;
    std::copy(diffuse, diffuse + 3, plane.colour);
    plane.colour[3] = kMillerPlaneOpacity;
    plane.cornerCount = 0;
    if (!plane.shown)
        return;
    for (const CPos& corner : m_millerPolygon)
        if (plane.cornerCount < FrameMillerPlane::kMaxCorners)
            plane.corners[size_t(plane.cornerCount++)] = corner;
}
