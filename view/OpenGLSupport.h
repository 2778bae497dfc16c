#pragma once

#include <QStringList>
#include <QSurfaceFormat>

class QOpenGLContext;

// The surface the 3D view asks for: RGBA 8-8-8, a 32-bit depth buffer (or the
// nearest the system offers), double buffering, and a compatibility profile for
// the fixed-function calls.
QSurfaceFormat LatticeSurfaceFormat();

// The failure messages for a context that cannot serve the view (none when it
// can): "wglCreateContext() failed." for no context, with a second line on what
// to try (a remote display, a missing driver), "wglMakeCurrent() failed."
// for one that cannot be made current, and "ChoosePixelFormat() failed.",
// "InitPixelFormat() failed." for one without a depth buffer or without the
// fixed-function pipeline.
QStringList ContextProblems(const QOpenGLContext* context, bool madeCurrent);

// Tries a context of the view's format before any GL widget exists: in a window
// system without OpenGL a GL widget takes the whole program down.
QStringList ProbeOpenGL();
