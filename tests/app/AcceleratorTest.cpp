// Keys reaching their commands: zoom, animation, presets, rotation steps, the bars
// and the dialogs, also while a control of the panel has the keyboard focus.
#include "FakeOpener.h"
#include "XServerInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

// Where the keys go: the widget with the focus, as the window system would send them.
QWidget* KeyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

} // namespace

class AcceleratorTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Activate();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeyTarget(Frame()), Qt::Key(key), modifiers);
    }
};

// The keypad's + and - zoom; those of the main keyboard do nothing.
TEST_F(AcceleratorTest, KeypadZoomsAndTheMainKeyboardDoesNot) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        float distance; // after the key, from -10
    } cases[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, -9}, {Qt::Key_Minus, Qt::KeypadModifier, -11},
        {Qt::Key_Plus, Qt::NoModifier, -10},    {Qt::Key_Plus, Qt::ShiftModifier, -10},
        {Qt::Key_Minus, Qt::NoModifier, -10},   {Qt::Key_Equal, Qt::NoModifier, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        View().m_distance = -10;
        Press(c.key, c.modifiers);
        EXPECT_EQ(View().m_distance, c.distance);
    }
}

// The same keys as the X server sends them from a keyboard (xdotool, through
// XTest), with Num Lock off and on: QTest's events skip the server's keyboard
// mapping, under which Qt's shortcut map loses the keypad modifier.
TEST_F(AcceleratorTest, KeysThroughTheXServerReachTheirCommands) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString window = QString::number(Frame()->winId());
    auto xdotool = Xdotool;
    ASSERT_EQ(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}), 0)
        << "xdotool is needed for this test";
    const struct {
        const char* keys;
        float distance; // after the keys, from -10
        int animating;  // after the keys, from not spinning
    } cases[] = {
        {"KP_Add", -9, 0},    {"KP_Subtract", -11, 0}, {"KP_Add KP_Add", -8, 0},
        {"plus", -10, 0},     {"minus", -10, 0},       {"equal", -10, 0},
        {"KP_Enter", -10, 1}, {"Return", -10, 1},      {"KP_Add Home", -10, 0},
    };
    for (bool numLock : {false, true}) {
        if (numLock) {
            ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")}), 0);
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.keys) + (numLock ? ", Num Lock on" : ", Num Lock off"));
            View().m_distance = -10;
            ASSERT_EQ(View().m_animating, 0);
            QStringList arguments = {QStringLiteral("key"), QStringLiteral("--delay"),
                                     QStringLiteral("30")};
            arguments += QString::fromLatin1(c.keys).split(QLatin1Char(' '));
            ASSERT_EQ(xdotool(arguments), 0);
            QTest::qWait(150); // what the keys do arrives by then
            EXPECT_TRUE(WaitFor([&] {
                return View().m_distance == c.distance && View().m_animating == c.animating;
            })) << "distance "
                << View().m_distance << ", animating " << View().m_animating;
            if (View().m_animating) {
                ASSERT_EQ(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}), 0);
                EXPECT_TRUE(WaitFor([&] { return View().m_animating == 0; }));
            }
        }
        if (numLock)
            xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
    }
}

// Enter starts and Esc stops the spin also while a check box or a push button of
// the panel has the focus, and the control itself takes neither key.
TEST_F(AcceleratorTest, EnterAndEscReachTheFrameFromAFocusedPanelControl) {
    Trigger(QStringLiteral("LoadClosePackedCubic")); // the plane buttons are live
    QWidget* controls[] = {Panel().m_chkRods, Panel().m_btnNext[1], Panel().m_radPlanes};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_TRUE(control->isEnabled());
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; }));
        const int rods = View().m_showRods, layer = View().m_planeLayer[0];
        Press(Qt::Key_Return);
        EXPECT_EQ(View().m_animating, 1);
        Press(Qt::Key_Escape);
        EXPECT_EQ(View().m_animating, 0);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(View().m_animating, 1);
        Press(Qt::Key_Escape);
        EXPECT_EQ(View().m_animating, 0);
        EXPECT_EQ(View().m_showRods, rods);
        EXPECT_EQ(View().m_planeLayer[0], layer);
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
}

TEST_F(AcceleratorTest, PresetKeysSetTheirOrientation) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        double angles[3];
    } cases[] = {
        {Qt::Key_V, Qt::ControlModifier, {54.46232220803, 135, 0}},
        {Qt::Key_F, Qt::ControlModifier, {324.462322208, 135, 0}},
        {Qt::Key_E, Qt::ControlModifier, {0, 90, 0}},
        {Qt::Key_Home, Qt::NoModifier, {15, 135, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        View().m_distance = -4;
        View().m_spinAngles[1] = 33;
        Press(c.key, c.modifiers);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(View().m_presetAngles[i], c.angles[i]) << i;
        EXPECT_EQ(View().m_distance, -10.0f);
        EXPECT_EQ(View().m_spinAngles[1], 0);
    }
}

// Each arrow, Insert and Delete key sets one increment about one screen axis.
TEST_F(AcceleratorTest, RotationKeysSetOneIncrement) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int axis;
        double degrees;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 1, -5},   {Qt::Key_Left, Qt::ControlModifier, 1, -1},
        {Qt::Key_Right, Qt::NoModifier, 1, 5},   {Qt::Key_Right, Qt::ControlModifier, 1, 1},
        {Qt::Key_Up, Qt::NoModifier, 0, -5},     {Qt::Key_Up, Qt::ControlModifier, 0, -1},
        {Qt::Key_Down, Qt::NoModifier, 0, 5},    {Qt::Key_Down, Qt::ControlModifier, 0, 1},
        {Qt::Key_Insert, Qt::NoModifier, 2, 5},  {Qt::Key_Insert, Qt::ControlModifier, 2, 1},
        {Qt::Key_Delete, Qt::NoModifier, 2, -5}, {Qt::Key_Delete, Qt::ControlModifier, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        for (double& pending : View().m_pendingRot)
            pending = 0;
        Press(c.key, c.modifiers);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(View().m_pendingRot[axis], axis == c.axis ? c.degrees : 0) << axis;
    }
    // The next frame folds the increment into the rotation and clears it.
    for (double& pending : View().m_pendingRot)
        pending = 0;
    Press(Qt::Key_Right);
    EXPECT_TRUE(WaitFor([&] { return View().m_pendingRot[1] == 0; }));
    EXPECT_NE(View().m_rotation[0], 1.0f);
}

TEST_F(AcceleratorTest, CtrlTAndCtrlSToggleTheBars) {
    QToolBar* toolbar = Frame()->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return !toolbar->isVisible(); }));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return !Frame()->statusBar()->isVisible(); }));
    Press(Qt::Key_T, Qt::ControlModifier);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return toolbar->isVisible() && Frame()->statusBar()->isVisible(); }));
}

// The keys of the two dialogs open them (closed again at once), and F1 asks the
// desktop to open the help document that ships beside the program.
TEST_F(AcceleratorTest, DialogAndHelpKeysOpenWhatTheyName) {
    EXPECT_EQ(TitleOfModalOpenedBy([&] { Press(Qt::Key_Return, Qt::AltModifier); }),
              QStringLiteral("Primitive cubic Properties"));
    Activate();
    EXPECT_EQ(TitleOfModalOpenedBy([&] { Press(Qt::Key_P, Qt::ControlModifier); }),
              QStringLiteral("Preferences"));
    Activate();

    FakeOpener opener(0);
    Press(Qt::Key_F1);
    ASSERT_TRUE(WaitFor([&] { return opener.Links().size() == 1; }));
    const QFileInfo help(QUrl(opener.Links().front()).toLocalFile());
    EXPECT_EQ(help.fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help.isFile()) << help.filePath().toStdString();
}
