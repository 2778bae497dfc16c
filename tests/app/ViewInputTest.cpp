// The mouse through the X server into the 3D view's own native window, and the
// keys after a click on it: a drag turns, the wheel zooms, a right click opens
// Properties, and the click leaves the keyboard with the main window, so that
// the shortcuts and the focus stay where they were.
#include "AppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QOpenGLWindow>
#include <QProcess>
#include <QTest>

#include <cmath>

namespace {

int Xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

QStringList Words(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class ViewInputTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Activate();
        const QString window = QString::number(Frame()->winId());
        ASSERT_EQ(Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}), 0)
            << "xdotool is needed for this test";
        ASSERT_TRUE(WaitFor([&] { return View().Surface()->isExposed(); }));
    }
    // Puts the pointer on the view, dx, dy from its centre, in screen pixels.
    void PointAtView(int dx = 0, int dy = 0) {
        const QPoint centre = View().mapToGlobal(View().rect().center()) + QPoint(dx, dy);
        ASSERT_EQ(Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QString::number(centre.x()), QString::number(centre.y())}),
                  0);
    }
    void Run(const QString& words) {
        ASSERT_EQ(Xdotool(Words(words)), 0) << words.toStdString();
        QTest::qWait(100);
    }
};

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
