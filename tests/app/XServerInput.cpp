/*
 * Drives the running program with real X input by starting xdotool as a child process for each
 * action. SetUp has to come first: it puts the X focus on the main window, where keys will go, and
 * waits for the view's surface to be exposed. PointAt turns a widget position into a global one,
 * and the other pointer helpers go through it.
 */
#include "XServerInput.h"

#include <QCursor>
#include <QGuiApplication>
#include <QOpenGLWindow>
#include <QProcess>
#include <QTest>

int Xdotool(const QStringList& arguments) {
    // Blocks until xdotool exits. A tool that cannot start gives -2 and a crash gives -1, so
    // comparing with 0 catches both.
    return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void XServerInputTest::SetUp() {
    FrameTest::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Activate();
    const QString window = QString::number(Frame()->winId());
    ASSERT_EQ(Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}), 0)
        << "xdotool is needed for this test";
    ASSERT_TRUE(WaitFor([&] { return View().Surface()->isExposed(); }));
}

void XServerInputTest::Run(const QString& words, int settleMs) {
    ASSERT_EQ(Xdotool(words.split(QLatin1Char(' '), Qt::SkipEmptyParts)), 0) << words.toStdString();
    // The wait keeps Qt's event loop running, so the events are handled before the caller looks.
    QTest::qWait(settleMs);
}

void XServerInputTest::PointAt(const QWidget& widget, QPointF at) {
    const QPoint global = widget.mapToGlobal(at.toPoint());
    // xdotool's --sync waits for the pointer to move: it must not be there already.
    if (QCursor::pos() == global)
        return;
    ASSERT_EQ(Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                       QString::number(global.x()), QString::number(global.y())}),
              0);
}

void XServerInputTest::PointAtView(int dx, int dy) {
    PointAt(View(), QPointF(View().rect().center() + QPoint(dx, dy)));
}

void XServerInputTest::ClickMiddleOf(const QWidget& widget) {
    PointAt(widget, QPointF(widget.rect().center()));
    Run(QStringLiteral("click 1"));
}
