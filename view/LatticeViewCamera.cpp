// The camera: presets, zoom, mouse and keys, the spin by the clock, paced to the screen, and the
// model-view steps of each draw. The camera itself never moves: the scene is translated along the
// view axis and rotated in front of it, under a fixed light.
#include "LatticeView.h"

#include "LatticeSurface.h"

#include "LatticeCodes.h"
#include "RotationMatrix.h"

#include <QScreen>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Preset angles (degrees about x, y, z), with the row for a hexagonal lattice.
// The vertex angles are the stored constants, not the exact body-diagonal angle.
struct Preset {
    double angles[3];
    double hexagonal[3];
};

const Preset kHome = {{15, 135, 0}, {15, 135, 0}};
const Preset kVertex = {{54.46232220803, 135, 0}, {0, 0, 0}};
const Preset kVertexForward = {{324.462322208, 135, 0}, {324.462322208, 0, 0}};
const Preset kEdge = {{0, 90, 0}, {0, 90, 0}};

// The rotation commands: which screen axis each turns, and by how many degrees.
struct RotationCommand {
    int command;
    int axis;
    double degrees;
};

const RotationCommand kRotationCommands[] = {
    {32822, 1, -5}, {32823, 1, -1}, // Left, Ctrl+Left
    {32824, 1, +5}, {32825, 1, +1}, // Right, Ctrl+Right
    {32826, 0, -5}, {32827, 0, -1}, // Up, Ctrl+Up
    {32828, 0, +5}, {32829, 0, +1}, // Down, Ctrl+Down
    {32830, 2, +5}, {32831, 2, +1}, // Insert, Ctrl+Insert
    {32832, 2, -5}, {32833, 2, -1}, // Delete, Ctrl+Delete
};

// Angular speed of the spin in degrees per second spent drawing.
constexpr double kSpinSpeedCell = 36;
constexpr double kSpinSpeedBlock = 12;

const double* AnglesFor(const Preset& preset, int system) {
    return system == LatticeSystem::Hexagonal ? preset.hexagonal : preset.angles;
}

void RotateAboutAxes(const double angles[3]) {
    if (angles[0] != 0)
        glRotated(angles[0], 1, 0, 0);
    if (angles[1] != 0)
        glRotated(angles[1], 0, 1, 0);
    if (angles[2] != 0)
        glRotated(angles[2], 0, 0, 1);
}

} // namespace

void CLatticeView::SetPreset(const double angles[3]) {
    ResetRotation();
    m_distance = m_homeDistance;
    m_lightDir[0] = -0.5f;
    m_lightDir[1] = 0.70710678f;
    m_lightDir[2] = 0.5f;
    for (int i = 0; i < 3; ++i) {
        m_spinAngles[i] = 0;
        m_presetAngles[i] = angles[i];
    }
    Redraw();
}

void CLatticeView::SetHomeOrientation() {
    SetPreset(AnglesFor(kHome, m_lattice.m_system));
}
void CLatticeView::SetVertexOrientation() {
    SetPreset(AnglesFor(kVertex, m_lattice.m_system));
}
void CLatticeView::SetVertexForwardOrientation() {
    SetPreset(AnglesFor(kVertexForward, m_lattice.m_system));
}
void CLatticeView::SetEdgeOrientation() {
    SetPreset(AnglesFor(kEdge, m_lattice.m_system));
}

// No bounds: from about 0 the scene lies behind the near plane, below -101 beyond the far one.
void CLatticeView::ZoomIn() {
    m_distance += 1.0f;
    Redraw();
}

void CLatticeView::ZoomOut() {
    m_distance -= 1.0f;
    Redraw();
}

void CLatticeView::OnRotationCommand(int command) {
    for (const RotationCommand& r : kRotationCommands) {
        if (r.command == command) {
            m_pendingRot[r.axis] = r.degrees; // the other two components stay
            Redraw();
            return;
        }
    }
}

void CLatticeView::OnLButtonDown(unsigned /*flags*/, QPoint point) {
    m_lastMouse = point;
    m_pressPoint = point; // a click, unless the pointer goes far from here
    m_pressStill = true;
}

void CLatticeView::OnMouseMove(unsigned flags, QPoint point) {
    FollowPress(point);
    if (flags != kMouseLeft)
        return; // the left button alone, neither Shift nor Ctrl nor another button
    const int dy = point.y() - m_lastMouse.y();
    const int dx = point.x() - m_lastMouse.x();
    m_lastMouse = point;
    // Half a degree per pixel; replaces what is pending, so moves between draws do not add up.
    m_pendingRot[0] = dy * 0.5;
    m_pendingRot[1] = dx * 0.5;
    m_pendingRot[2] = 0;
    Redraw();
}

// One step per call, however many notches the delta holds.
bool CLatticeView::OnMouseWheel(unsigned /*flags*/, short zDelta, QPoint /*point*/) {
    if (zDelta >= 120) {
        m_distance += 1.0f;
        Redraw();
    } else if (zDelta <= -120) {
        m_distance -= 1.0f;
        Redraw();
    }
    return true;
}

void CLatticeView::StartAnimation() {
    m_animating = 1;
    UpdateAccessibleName();
    AdvanceSpin(); // asks for the first frame, as an idle pass would
}

void CLatticeView::StopAnimation() {
    m_animating = 0;
    m_spinClock.invalidate();
    m_paceTimer.stop();
    UpdateAccessibleName();
}

void CLatticeView::AdvanceSpin() {
    if (!m_animating)
        return;
    for (int i = 0; i < 3; ++i) {
        const double sum = m_spinAngles[i] + m_pendingRot[i];
        m_spinAngles[i] = sum - std::floor(sum / 360) * 360; // kept in [0, 360)
    }
    RequestSpinFrame();
}

// At most one spin frame per refresh of the screen (60 Hz where it names no
// rate): without vsync, as under a remote desktop, the spin would otherwise
// draw hundreds of frames a second that nobody sees.
void CLatticeView::RequestSpinFrame() {
    const QScreen* shownOn = m_surface->screen();
    const double refresh = shownOn && shownOn->refreshRate() > 1 ? shownOn->refreshRate() : 60;
    const qint64 interval = qint64(1e9 / refresh);
    const qint64 since = m_frameClock.isValid() ? m_frameClock.nsecsElapsed() : interval;
    if (since >= interval || !m_pacedToRefresh) {
        m_frameClock.start();
        Redraw();
        return;
    }
    if (!m_paceTimer.isActive())
        m_paceTimer.start(int((interval - since + 999999) / 1000000));
}

// A spin step stands for the real time since the previous one, so the scene
// turns at its speed by the clock however long the frames take to draw and to
// reach the screen. A stall (a modal dialog, a hidden window) counts as a short
// step only, so that the scene does not jump.
double CLatticeView::NextSpinSeconds() {
    constexpr double kLongestStep = 0.25;
    double seconds = 0;
    if (m_spinClock.isValid())
        seconds = std::min(m_spinClock.nsecsElapsed() / 1e9, kLongestStep);
    m_spinClock.start();
    m_lastSpinSeconds = seconds;
    return seconds;
}

// T(0, 0, distance) Rx Ry Rz(spin) rotation Rx Ry Rz(preset), with the pending
// increments folded into the rotation on the viewer's side: about the screen axes.
void CLatticeView::ApplyCamera() {
    FoldPendingRotation();
    MultiplyModelView();
}

void CLatticeView::FoldPendingRotation() {
    glPushMatrix();
    glLoadIdentity();
    if (m_animating) {
        // Replaces whatever a drag or a key left pending.
        const double speed = m_multipleCells ? kSpinSpeedBlock : kSpinSpeedCell;
        m_pendingRot[0] = 0;
        m_pendingRot[1] = NextSpinSeconds() * speed;
        m_pendingRot[2] = 0;
    }
    RotateAboutAxes(m_pendingRot);
    m_pendingRot[0] = m_pendingRot[1] = m_pendingRot[2] = 0;
    glMultMatrixf(m_rotation);
    glGetFloatv(GL_MODELVIEW_MATRIX, m_rotation);
    Orthonormalise(m_rotation);
    glPopMatrix();
}

void CLatticeView::MultiplyModelView() const {
    glTranslatef(0, 0, m_distance);
    RotateAboutAxes(m_spinAngles);
    glMultMatrixf(m_rotation);
    RotateAboutAxes(m_presetAngles);
}
