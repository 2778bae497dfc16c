// The camera: presets, zoom, the mouse and the rotation keys, the fold of the
// pending increments into the accumulated rotation, and the timed spin.
#include "RotationMatrix.h"
#include "ViewFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <GL/gl.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using Matrix = std::array<double, 16>; // column-major, as OpenGL keeps it

constexpr double kPi = 3.14159265358979323846;

Matrix Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                r[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return r;
}

// The matrix of glRotated(degrees, axis) about a unit axis (0 x, 1 y, 2 z).
Matrix Rotation(int axis, double degrees) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    Matrix m = Identity();
    const int i = (axis + 1) % 3, j = (axis + 2) % 3; // the plane turned: i towards j
    m[i * 4 + i] = c;
    m[i * 4 + j] = s;
    m[j * 4 + i] = -s;
    m[j * 4 + j] = c;
    return m;
}

void ExpectRotation(const CLatticeView& view, const Matrix& want, double tolerance = 1e-5) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(view.m_rotation[i], want[i], tolerance) << "element " << i;
}

void ExpectPending(const CLatticeView& view, double x, double y, double z) {
    EXPECT_EQ(view.m_pendingRot[0], x);
    EXPECT_EQ(view.m_pendingRot[1], y);
    EXPECT_EQ(view.m_pendingRot[2], z);
}

// The angle about y of a rotation about y alone, in degrees.
double YAngle(const CLatticeView& view) {
    return std::atan2(view.m_rotation[8], view.m_rotation[0]) * 180 / kPi;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

void SendWheel(QWidget* widget, int delta) {
    const QPointF at(10, 10);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Records every draw: whether the spin was on, the draw's duration measured
// around it, the time the GL then still needed to finish, and the angle about y
// afterwards.
class TimedView : public CLatticeView {
public:
    struct Draw {
        bool animating;
        double start; // steady clock, seconds
        double angle;
    };
    std::vector<Draw> draws;

protected:
    void paintGL() override {
        const bool animating = m_animating != 0;
        const auto start = std::chrono::steady_clock::now().time_since_epoch();
        CLatticeView::paintGL();
        draws.push_back({animating, std::chrono::duration<double>(start).count(), YAngle(*this)});
    }
};

class CameraTest : public ViewTest {
protected:
    void SetUp() override {
        m_view = std::make_unique<TimedView>();
        m_view->m_quality = 1;
        m_view->m_showLegend = 0; // as ViewTest has it: the scene alone
    }
    TimedView& Timed() { return static_cast<TimedView&>(*m_view); }
};

} // namespace

TEST(CameraPreset, EachPresetSetsItsAnglesAndResetsTheCamera) {
    struct Case {
        const char* name;
        void (CLatticeView::*preset)();
        const TestStructure* structure;
        double angles[3];
    };
    const Case cases[] = {
        {"Home", &CLatticeView::SetHomeOrientation, &kPrimitiveCubic, {15, 135, 0}},
        {"Vertex", &CLatticeView::SetVertexOrientation, &kPrimitiveCubic, {54.46232220803, 135, 0}},
        {"Vertex forward",
         &CLatticeView::SetVertexForwardOrientation,
         &kPrimitiveCubic,
         {324.462322208, 135, 0}},
        {"Edge", &CLatticeView::SetEdgeOrientation, &kPrimitiveCubic, {0, 90, 0}},
        {"Home, hexagonal",
         &CLatticeView::SetHomeOrientation,
         &kClosePackedHexagonal,
         {15, 135, 0}},
        {"Vertex, hexagonal",
         &CLatticeView::SetVertexOrientation,
         &kClosePackedHexagonal,
         {0, 0, 0}},
        {"Vertex forward, hexagonal",
         &CLatticeView::SetVertexForwardOrientation,
         &kClosePackedHexagonal,
         {324.462322208, 0, 0}},
        {"Edge, hexagonal", &CLatticeView::SetEdgeOrientation, &kClosePackedHexagonal, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLatticeView view;
        Load(view, *c.structure);
        // A camera moved every way first.
        view.m_distance = -3.5f;
        view.m_rotation[2] = 0.5f;
        view.m_rotation[15] = 2.0f;
        view.m_lightDir[0] = 1.0f;
        for (int i = 0; i < 3; ++i) {
            view.m_spinAngles[i] = 10.0 * (i + 1);
            view.m_pendingRot[i] = i + 1.0;
            view.m_presetAngles[i] = 7;
        }
        view.m_animating = 1;

        (view.*c.preset)();

        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view.m_presetAngles[i], c.angles[i]) << "axis " << i;
            EXPECT_EQ(view.m_spinAngles[i], 0.0) << "axis " << i;
        }
        EXPECT_EQ(view.m_distance, -10.0f);
        ExpectRotation(view, Identity(), 0);
        EXPECT_FLOAT_EQ(view.m_lightDir[0], -0.5f);
        EXPECT_FLOAT_EQ(view.m_lightDir[1], 0.70710678f);
        EXPECT_FLOAT_EQ(view.m_lightDir[2], 0.5f);
        ExpectPending(view, 1, 2, 3);
        EXPECT_EQ(view.m_animating, 1);
    }
}

TEST(CameraZoom, StepsByOneWithoutBounds) {
    CLatticeView view;
    for (int i = 0; i < 10; ++i)
        view.ZoomIn();
    EXPECT_EQ(view.m_distance, 0.0f);
    view.ZoomIn();
    EXPECT_EQ(view.m_distance, 1.0f);
    for (int i = 0; i < 111; ++i)
        view.ZoomOut();
    EXPECT_EQ(view.m_distance, -110.0f);
    view.SetHomeOrientation();
    EXPECT_EQ(view.m_distance, -10.0f);
    EXPECT_EQ(view.m_homeDistance, -10.0f);
}

// One step per event whatever its size; less than a notch does nothing.
TEST_F(CameraTest, WheelZoomsOneStepPerNotchOrMore) {
    Show(120, 120);
    struct Case {
        int delta;
        float distance;
    };
    const Case cases[] = {{120, -9},   {-120, -11}, {60, -10},   {-60, -10}, {119, -10},
                          {-119, -10}, {240, -9},   {-360, -11}, {0, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta);
        m_view->m_distance = -10.0f;
        EXPECT_TRUE(m_view->OnMouseWheel(0, static_cast<short>(c.delta), QPoint(5, 5)));
        EXPECT_EQ(m_view->m_distance, c.distance);

        m_view->m_distance = -10.0f;
        SendWheel(m_view.get(), c.delta);
        EXPECT_EQ(m_view->m_distance, c.distance) << "through a wheel event";
    }
    // A delta beyond a short still zooms the way it points.
    for (const Case& c : {Case{40000, -9}, Case{-40000, -11}}) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta);
        m_view->m_distance = -10.0f;
        SendWheel(m_view.get(), c.delta);
        EXPECT_EQ(m_view->m_distance, c.distance);
    }
}

TEST_F(CameraTest, DragWithTheLeftButtonAloneTurnsHalfADegreePerPixel) {
    Show(200, 200);
    struct Case {
        QPoint to;
        double x, y;
    };
    const Case cases[] = {{{60, 50}, 0, 5}, {{50, 60}, 5, 0}, {{40, 44}, -3, -5}, {{50, 50}, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x() << "," << c.to.y());
        m_view->m_pendingRot[2] = 9;
        SendMouse(m_view.get(), QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(m_view->m_lastMouse, QPoint(50, 50));
        SendMouse(m_view.get(), QEvent::MouseMove, c.to, Qt::NoButton, Qt::LeftButton);
        ExpectPending(*m_view, c.x, c.y, 0);
        EXPECT_EQ(m_view->m_lastMouse, c.to);
        SendMouse(m_view.get(), QEvent::MouseButtonRelease, c.to, Qt::LeftButton, Qt::NoButton);
    }

    // Moves before a draw replace, not add: the last step alone is pending.
    SendMouse(m_view.get(), QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(m_view.get(), QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
    SendMouse(m_view.get(), QEvent::MouseMove, {64, 50}, Qt::NoButton, Qt::LeftButton);
    ExpectPending(*m_view, 0, 2, 0);
}

TEST_F(CameraTest, DragWithAModifierOrAnotherButtonDoesNothing) {
    Show(200, 200);
    struct Case {
        const char* name;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Ctrl", Qt::LeftButton, Qt::ControlModifier},
        {"Shift", Qt::LeftButton, Qt::ShiftModifier},
        {"Ctrl+Shift", Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier},
        {"left and right", Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
        {"left and middle", Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier},
        {"left and back", Qt::LeftButton | Qt::BackButton, Qt::NoModifier},
        {"right alone", Qt::RightButton, Qt::NoModifier},
        {"no button", Qt::NoButton, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendMouse(m_view.get(), QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        m_view->m_pendingRot[0] = 1;
        m_view->m_pendingRot[1] = 2;
        m_view->m_pendingRot[2] = 3;
        SendMouse(m_view.get(), QEvent::MouseMove, {60, 57}, Qt::NoButton, c.buttons, c.modifiers);
        ExpectPending(*m_view, 1, 2, 3);
        EXPECT_EQ(m_view->m_lastMouse, QPoint(50, 50));
    }
    // The handler takes the flags as they come.
    m_view->OnMouseMove(kMouseLeft | kMouseControl, QPoint(90, 90));
    m_view->OnMouseMove(kMouseLeft | kMouseX2, QPoint(90, 90));
    ExpectPending(*m_view, 1, 2, 3);
    EXPECT_EQ(m_view->m_lastMouse, QPoint(50, 50));
}

TEST(CameraKeys, EachRotationCommandSetsOneComponent) {
    struct Case {
        int command, axis;
        double degrees;
    };
    const Case cases[] = {
        {32822, 1, -5}, {32823, 1, -1}, {32824, 1, +5}, {32825, 1, +1},
        {32826, 0, -5}, {32827, 0, -1}, {32828, 0, +5}, {32829, 0, +1},
        {32830, 2, +5}, {32831, 2, +1}, {32832, 2, -5}, {32833, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        CLatticeView view;
        const double before[3] = {7, 8, 9};
        std::copy(before, before + 3, view.m_pendingRot);
        view.OnRotationCommand(c.command);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view.m_pendingRot[i], i == c.axis ? c.degrees : before[i]) << "axis " << i;
        ExpectRotation(view, Identity(), 0); // turned by the next draw, not here
    }
    for (int command : {32821, 32834, 0}) {
        SCOPED_TRACE(testing::Message() << "command " << command);
        CLatticeView view;
        view.OnRotationCommand(command);
        ExpectPending(view, 0, 0, 0);
    }
}

// Each draw turns the accumulated rotation about the screen axes, x then y then
// z, on the viewer's side of what is there, and clears the increment.
TEST_F(CameraTest, DrawFoldsThePendingRotationIntoTheAccumulatedOne) {
    Show(100, 100);
    Load(*m_view, kPrimitiveCubic);
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> draws;
        Matrix want;
    };
    const Case cases[] = {
        {"drag right", {{0, 5, 0}}, Rotation(1, 5)},
        {"x, y and z in one draw",
         {{10, 20, 30}},
         Multiply(Multiply(Rotation(0, 10), Rotation(1, 20)), Rotation(2, 30))},
        {"y then x, each drawn",
         {{0, 90, 0}, {90, 0, 0}},
         Multiply(Rotation(0, 90), Rotation(1, 90))},
        {"Left then Right, each drawn", {{0, -5, 0}, {0, 5, 0}}, Identity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->ResetRotation();
        for (const auto& step : c.draws) {
            std::copy(step.begin(), step.end(), m_view->m_pendingRot);
            Frame();
            ExpectPending(*m_view, 0, 0, 0);
        }
        ExpectRotation(*m_view, c.want);
    }

    // Left and Right before one draw leave the later increment alone.
    m_view->ResetRotation();
    m_view->OnRotationCommand(32822);
    m_view->OnRotationCommand(32824);
    ExpectPending(*m_view, 0, 5, 0);
    Frame();
    ExpectRotation(*m_view, Rotation(1, 5));

    // A drawn drag, through real events.
    m_view->ResetRotation();
    SendMouse(m_view.get(), QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(m_view.get(), QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::LeftButton);
    Frame();
    ExpectRotation(*m_view, Rotation(1, 5));
    ExpectPending(*m_view, 0, 0, 0);
}

// While spinning, a draw turns by the real time since the previous spin step
// times 36 degrees per second (one cell) or 12 (the block), replacing what a
// drag or key left; the first step of a spin is none, and a stall counts as a
// quarter of a second at most, so that the scene does not jump.
TEST_F(CameraTest, SpinStepIsTheRealTimeSinceThePreviousStepTimesTheSpeed) {
    Show(100, 100);
    struct Case {
        int multiple;
        double speed;
    };
    for (const Case& c : {Case{0, 36}, Case{1, 12}}) {
        SCOPED_TRACE(testing::Message() << "block " << c.multiple);
        m_view->m_multipleCells = c.multiple;
        Load(*m_view, kPrimitiveCubic);
        m_view->ResetRotation();
        m_view->m_pendingRot[0] = 5;
        m_view->m_pendingRot[1] = 5;
        m_view->m_pendingRot[2] = 5;
        m_view->m_animating = 1;
        Frame();
        EXPECT_EQ(m_view->m_lastSpinSeconds, 0.0);
        ExpectRotation(*m_view, Identity(), 0);
        ExpectPending(*m_view, 0, 0, 0);

        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        Frame();
        const double step = m_view->m_lastSpinSeconds;
        EXPECT_GE(step, 0.06);
        EXPECT_LE(step, 0.25);
        ExpectRotation(*m_view, Rotation(1, step * c.speed));

        std::this_thread::sleep_for(std::chrono::milliseconds(600)); // a stall
        Frame();
        EXPECT_EQ(m_view->m_lastSpinSeconds, 0.25);
        ExpectRotation(*m_view, Rotation(1, (step + 0.25) * c.speed), 1e-4);
        m_view->StopAnimation();
    }
}

// The spin turns 36 degrees a second by the clock, whether the frames are quick
// or slow, and draws at most about one frame per refresh of the screen: the
// angle is measured against a steady clock read at each draw.
TEST_F(CameraTest, SpinKeepsItsSpeedByTheClockAndItsFramesToTheRefresh) {
    struct Case {
        const char* name;
        int size, quality;
    };
    for (const Case& c : {Case{"quick frames", 120, 1}, Case{"slow frames", 500, 8}}) {
        SCOPED_TRACE(c.name);
        m_view = std::make_unique<TimedView>();
        m_view->m_quality = c.quality;
        Show(c.size, c.size);
        Load(*m_view, kPrimitiveCubic);
        Frame();
        Timed().draws.clear();

        m_view->StartAnimation();
        EXPECT_EQ(m_view->m_animating, 1);
        QTest::qWait(1500);
        m_view->StopAnimation();
        QTest::qWait(50); // a frame already asked for may still come

        const std::vector<TimedView::Draw>& draws = Timed().draws;
        ASSERT_GE(draws.size(), 3u);
        double turned = 0, first = -1, last = -1, stalled = 0;
        int spinning = 0;
        for (std::size_t k = 0; k < draws.size(); ++k) {
            if (!draws[k].animating) {
                if (k > 0) {
                    double step = draws[k].angle - draws[k - 1].angle;
                    step -= 360 * std::round(step / 360);
                    EXPECT_NEAR(step, 0, 1e-6) << "a draw after the stop turned the scene";
                }
                continue;
            }
            if (first < 0) {
                first = draws[k].start;
            } else {
                double step = draws[k].angle - draws[k - 1].angle;
                step -= 360 * std::round(step / 360);
                turned += step;
                // A stall longer than the longest step (a busy machine) turns by
                // that step only, so that the scene does not jump.
                stalled += std::max(0.0, draws[k].start - draws[k - 1].start - 0.25);
            }
            last = draws[k].start;
            ++spinning;
        }
        const double wall = last - first;
        // The classic renderer's slow frames take a tenth of a second and more on two
        // busy cores.
        ASSERT_GE(spinning, 5);
        ASSERT_GT(wall, 1.0);
        const double turning = wall - stalled; // the time the spin stood for
        EXPECT_NEAR(turned, 36 * turning, 0.05 * 36 * turning)
            << spinning << " frames, " << turned << " degrees in " << wall << " s, stalled "
            << stalled << " s";
        const QScreen* screen = m_view->screen();
        const double refresh = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
        EXPECT_LE(spinning, refresh * wall * 1.15 + 2)
            << spinning << " frames in " << wall << " s at " << refresh << " Hz";
        RecordProperty(c.name, testing::PrintToString(spinning) + " frames, " +
                                   testing::PrintToString(turned) + " degrees in " +
                                   testing::PrintToString(wall) + " s");
    }
}

// The spin asks for frame after frame until stopped; a structure change does not
// stop it; after the stop no frame comes unasked.
TEST_F(CameraTest, AnimationRunsUntilStopped) {
    Show(100, 100);
    Load(*m_view, kPrimitiveCubic);
    std::vector<TimedView::Draw>& draws = Timed().draws;
    // Whether a span of this long passes without a frame, within the timeout. The
    // window's first exposes may still bring a frame or two on a busy machine;
    // a spin that runs on never leaves such a span.
    auto quietFor = [&](int quietMs, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const size_t before = draws.size();
            QTest::qWait(quietMs);
            if (draws.size() == before)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(quietFor(300, 3000)) << "frames without the spin";

    // Frames keep coming; a loaded machine may take a while over each.
    m_view->StartAnimation();
    draws.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return draws.size() >= 3; }, 5000))
        << draws.size() << " frames";

    Load(*m_view, kClosePackedCubic);
    m_view->SetHomeOrientation();
    draws.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return draws.size() >= 3; }, 5000))
        << "a structure change stopped the spin";
    EXPECT_EQ(m_view->m_animating, 1);

    // A frame asked for before the stop may still come, but the frames end.
    m_view->StopAnimation();
    EXPECT_EQ(m_view->m_animating, 0);
    draws.clear();
    EXPECT_TRUE(quietFor(300, 3000)) << "the frames went on after the stop";
    for (const TimedView::Draw& draw : draws) {
        EXPECT_FALSE(draw.animating);
    }
}

TEST(CameraSpin, AdvanceSpinKeepsTheAnglesInRange) {
    struct Case {
        double start, pending, want;
    };
    const Case cases[] = {
        {0, 0, 0},   {100, 5, 105}, {350, 20, 10},   {10, -20, 350},   {359.5, 0.5, 0},
        {0, 360, 0}, {0, -360, 0},  {0, 720.5, 0.5}, {0, -0.5, 359.5}, {90, -900, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.pending);
        CLatticeView view;
        view.m_animating = 1;
        for (int i = 0; i < 3; ++i) {
            view.m_spinAngles[i] = c.start;
            view.m_pendingRot[i] = c.pending;
        }
        view.AdvanceSpin();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(view.m_spinAngles[i], c.want, 1e-9) << "axis " << i;
            EXPECT_GE(view.m_spinAngles[i], 0.0);
            EXPECT_LT(view.m_spinAngles[i], 360.0);
        }
    }
    // Only while spinning.
    CLatticeView view;
    view.m_pendingRot[1] = 30;
    view.AdvanceSpin();
    EXPECT_EQ(view.m_spinAngles[1], 0.0);
}

namespace {

// One spin step as the view takes it: a turn about y multiplied in front of the
// accumulated matrix, in float as glMultMatrixf and glGetFloatv keep it.
void TurnAboutY(float m[16], double degrees) {
    const float c = float(std::cos(degrees * kPi / 180)), s = float(std::sin(degrees * kPi / 180));
    float out[16];
    for (int col = 0; col < 4; ++col) {
        const float x = m[4 * col], y = m[4 * col + 1], z = m[4 * col + 2], w = m[4 * col + 3];
        out[4 * col] = c * x + s * z;
        out[4 * col + 1] = y;
        out[4 * col + 2] = -s * x + c * z;
        out[4 * col + 3] = w;
    }
    std::copy(out, out + 16, m);
}

} // namespace

// A spin left on through a long lecture: half a million steps of a fraction of a
// degree. Rounding alone bends the float matrix away from a rotation; made
// orthonormal after each step it stays one and keeps its angle.
TEST(CameraRotation, StaysARotationThroughHalfAMillionSpinSteps) {
    constexpr int kSteps = 500000;
    constexpr double kStep = 0.2137;
    float plain[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float kept[16];
    std::copy(plain, plain + 16, kept);
    for (int i = 0; i < kSteps; ++i) {
        TurnAboutY(plain, kStep);
        TurnAboutY(kept, kStep);
        Orthonormalise(kept);
    }
    EXPECT_GT(OrthonormalityError(plain), 1e-4) << "the fault this guards against no longer shows";
    EXPECT_LT(OrthonormalityError(kept), 1e-6);
    const double expected = std::fmod(kSteps * kStep, 360.0);
    double angle = std::atan2(kept[8], kept[0]) * 180 / kPi;
    angle -= 360 * std::floor((angle - expected + 180) / 360);
    EXPECT_NEAR(angle, expected, 0.05);
    EXPECT_FLOAT_EQ(kept[5], 1.0f); // the y axis untouched
}
