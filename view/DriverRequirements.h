#pragma once

#include <QString>
#include <QStringList>

class QOpenGLContext;

// What a graphics driver must offer beyond a context of the view's format. Qt
// itself composes an OpenGL widget into its window with GLSL 1.20 shaders,
// whichever renderer draws the view, and a driver with less crashes inside Qt
// at the first paint.
constexpr int kNeededGlslVersion = 120;

// "1.10", "4.60 NVIDIA" and the like as a number (110, 460); 0 when unreadable.
int GlslVersionNumber(const QString& text);

// The messages for a current context whose driver cannot serve the window
// (none when it can): the no-context message, with a second line naming what
// the driver offers and what to try.
QStringList DriverProblems(QOpenGLContext& context);
