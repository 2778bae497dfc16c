// On a 16-bit screen (its own ctest entry, on a 16-bit virtual display) the 3D
// view appears as on any other: the window on the screen, as the X server holds
// it, shows the atoms and rods, not a black pane.
#include "AppFixture.h"

#include <QGuiApplication>
#include <QOpenGLWindow>
#include <QScreen>
#include <QTest>

TEST_F(FrameTest, ViewIsDrawnOnASixteenBitScreen) {
    if (qEnvironmentVariableIsEmpty("ORBILITE_EXPECT_16_BIT"))
        GTEST_SKIP() << "runs in its own ctest entry, on a 16-bit screen";
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->depth(), 16);
    int frames = 0;
    QObject::connect(View().Surface(), &QOpenGLWindow::frameSwapped, [&] { ++frames; });
    View().Redraw();
    ASSERT_TRUE(WaitFor([&] { return frames > 0; }));
    QTest::qWait(200);
    // What the screen shows, not the view's own frame buffer.
    const QPoint corner = View().mapTo(Frame(), QPoint(0, 0));
    const QImage pane =
        screen
            ->grabWindow(Frame()->winId(), corner.x(), corner.y(), View().width(), View().height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const HueCounts hues = CountHues(pane);
    EXPECT_GT(hues.orange, 500);                       // the eight lattice atoms
    EXPECT_GT(hues.red + hues.green + hues.blue, 200); // the rods along a, b and c
}
