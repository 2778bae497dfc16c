// Under a window manager (its own ctest entry, with openbox on a display of its
// own): a toolbar the user floated comes back floating in the next run, above
// the main window rather than hidden under it.
#include "XServerInput.h"

#include <QProcess>
#include <QTest>
#include <QToolBar>

namespace {

// The top-level windows from the bottom of the stack to the top, as the window
// manager keeps them.
QList<WId> Stacking() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    for (const QString& id :
         text.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        windows << id.trimmed().toULongLong(nullptr, 16);
    return windows;
}

} // namespace

class WindowManagerTest : public FrameTest {
protected:
    QToolBar* ToolBar() const { return Frame()->findChild<QToolBar*>(); }
    void TearDown() override {
        FrameTest::TearDown();
        RemoveSettings();
    }
};

TEST_F(WindowManagerTest, AFloatedToolbarComesBackAboveTheWindow) {
    if (qEnvironmentVariableIsEmpty("ORBILITE_EXPECT_WINDOW_MANAGER"))
        GTEST_SKIP() << "runs in its own ctest entry, under a window manager";
    ASSERT_FALSE(Stacking().isEmpty()) << "no window manager keeps a stacking order";
    Activate();
    // Floated as a user does it: dragged by its handle into the 3D view.
    const QPoint handle = ToolBar()->mapToGlobal(QPoint(4, ToolBar()->height() / 2));
    const QPoint drop = View().mapToGlobal(View().rect().center());
    const auto number = [](int n) { return QString::number(n); };
    ASSERT_EQ(Xdotool({QStringLiteral("mousemove"), number(handle.x()), number(handle.y()),
                       QStringLiteral("mousedown"), QStringLiteral("1")}),
              0);
    for (int step = 1; step <= 5; ++step) {
        const QPoint at = handle + (drop - handle) * step / 5;
        Xdotool({QStringLiteral("mousemove"), number(at.x()), number(at.y())});
        QTest::qWait(50);
    }
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(WaitFor([&] { return ToolBar()->isFloating(); }));

    Trigger(QStringLiteral("command57665")); // File > Exit, which saves the layout
    ASSERT_TRUE(WaitFor([&] { return !Frame()->isVisible(); }));
    Start();
    ASSERT_TRUE(WaitFor([&] { return ToolBar()->isFloating() && ToolBar()->isVisible(); }));
    const WId bar = ToolBar()->winId(), window = Frame()->winId();
    EXPECT_TRUE(WaitFor([&] {
        const QList<WId> stack = Stacking();
        return stack.contains(bar) && stack.contains(window) &&
               stack.indexOf(bar) > stack.indexOf(window);
    })) << "the toolbar is under the main window";
}
