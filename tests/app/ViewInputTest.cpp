// The mouse through the X server into the 3D view's own native window, and the
// keys after a click on it: a drag turns, the wheel zooms, a right click opens
// Properties, and the click leaves the keyboard with the main window, so that
// the shortcuts and the focus stay where they were.
#include "XServerInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QOpenGLWindow>
#include <QTest>

#include <cmath>

using ViewInputTest = XServerInputTest;

TEST_F(ViewInputTest, DragTurnsAndTheWheelZooms) {
    PointAtView();
    const float before = View().m_rotation[0];
    Run(QStringLiteral("mousedown 1"));
    PointAtView(40, 0);
    PointAtView(80, 0);
    Run(QStringLiteral("mouseup 1"));
    EXPECT_TRUE(WaitFor([&] { return std::fabs(View().m_rotation[0] - before) > 0.1f; }))
        << "a drag to the right turns the model about the vertical axis";

    View().m_distance = -10;
    Run(QStringLiteral("click 4"));
    EXPECT_TRUE(WaitFor([&] { return View().m_distance == -9.0f; })) << View().m_distance;
    Run(QStringLiteral("click 5 click 5"));
    EXPECT_TRUE(WaitFor([&] { return View().m_distance == -11.0f; })) << View().m_distance;
}

TEST_F(ViewInputTest, RightClickOpensProperties) {
    PointAtView();
    const QString title = TitleOfModalOpenedBy([] { Xdotool({"click", "3"}); });
    EXPECT_EQ(title, QStringLiteral("Primitive cubic Properties"));
}

// After a click on the view the keys still reach the window's commands, and the
// control that had the focus keeps it; Tab goes on from there.
TEST_F(ViewInputTest, KeysAfterAClickOnTheViewReachTheCommands) {
    QWidget* control = Panel().m_chkRods;
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == control; }));
    PointAtView();
    Run(QStringLiteral("click 1"));
    EXPECT_EQ(QApplication::focusWidget(), control);

    View().m_distance = -10;
    Run(QStringLiteral("key KP_Add"));
    EXPECT_TRUE(WaitFor([&] { return View().m_distance == -9.0f; })) << View().m_distance;
    Run(QStringLiteral("key Return"));
    EXPECT_TRUE(WaitFor([&] { return View().m_animating == 1; }));
    Run(QStringLiteral("key Escape"));
    EXPECT_TRUE(WaitFor([&] { return View().m_animating == 0; }));
    const int rods = View().m_showRods;
    Run(QStringLiteral("key space"));
    EXPECT_TRUE(WaitFor([&] { return View().m_showRods != rods; }))
        << "Space reaches the focused check box";

    Run(QStringLiteral("key Tab"));
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() != control; }));
    EXPECT_NE(QApplication::focusWidget(), nullptr);
}
