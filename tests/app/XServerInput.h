#pragma once

// Keys and clicks through the X server (xdotool, through XTest), as a keyboard
// and a mouse send them: QTest's events skip the server's keyboard mapping and
// the view's own native window.
#include "AppFixture.h"

#include <QPointF>
#include <QString>
#include <QStringList>

// Runs xdotool with these arguments; its exit status.
int Xdotool(const QStringList& arguments);

// The program's frame, active and focused in the X server, its view exposed.
class XServerInputTest : public FrameTest {
protected:
    void SetUp() override;

    // Runs xdotool on the words ("key Tab", "click 1") and lets the events arrive.
    void Run(const QString& words, int settleMs = 100);
    // Puts the pointer on this point of a widget, in its own logical pixels.
    void PointAt(const QWidget& widget, QPointF at);
    // Puts the pointer on the view, dx, dy from its centre, in screen pixels.
    void PointAtView(int dx = 0, int dy = 0);
    // A left click on the middle of a widget.
    void ClickMiddleOf(const QWidget& widget);
};
