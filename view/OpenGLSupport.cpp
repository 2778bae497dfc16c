/*
 * Sets the view's surface format and turns context failures into lists of messages, where an empty
 * list means usable. The probe builds a temporary context and offscreen surface, then passes the
 * result through ContextProblems and, if that finds nothing, DriverProblems.
 */
#include "OpenGLSupport.h"

#include "DriverRequirements.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace {

// The context of the messages' texts in the translations.
struct OpenGLSupport {
    Q_DECLARE_TR_FUNCTIONS(OpenGLSupport)
};

} // namespace

QSurfaceFormat LatticeSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(32);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

QStringList ContextProblems(const QOpenGLContext* context, bool madeCurrent) {
    if (!context || !context->isValid())
        return {OpenGLSupport::tr("wglCreateContext() failed.\n"
                                  "OpenGL could not be started on this display: try a local "
                                  "session, or start Orbilite with LIBGL_ALWAYS_SOFTWARE=1.")};
    // A created context reports the format it really got, which may differ from the one requested.
    // It is judged before madeCurrent, so an unsuitable format is named even when making it
    // current failed too.
    const QSurfaceFormat format = context->format();
    if (context->isOpenGLES() || format.profile() == QSurfaceFormat::CoreProfile ||
        format.depthBufferSize() <= 0)
        return {OpenGLSupport::tr("ChoosePixelFormat() failed."),
                OpenGLSupport::tr("InitPixelFormat() failed.")};
    if (!madeCurrent)
        return {OpenGLSupport::tr("wglMakeCurrent() failed.")};
    return {};
}

QStringList ProbeOpenGL() {
    QOpenGLContext context;
    context.setFormat(LatticeSurfaceFormat());
    if (!context.create())
        return ContextProblems(nullptr, false);
    QOffscreenSurface surface;
    // The surface takes the format obtained, not the one requested, because the two must be
    // compatible for makeCurrent to work.
    surface.setFormat(context.format());
    surface.create();
    const bool current = surface.isValid() && context.makeCurrent(&surface);
    QStringList problems = ContextProblems(&context, current);
    if (current && problems.isEmpty())
        problems = DriverProblems(context);
    // Released while the surface still exists: locals go in reverse order, the surface before the
    // context.
    if (current)
        context.doneCurrent();
    return problems;
}
