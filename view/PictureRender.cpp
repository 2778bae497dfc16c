#include "PictureRender.h"

#include "ClassicRenderer.h"
#include "ImpostorRenderer.h"
#include "LatticeView.h"
#include "MultisampleTarget.h"
#include "OpenGLSupport.h"
#include "Overlays.h"
#include "RendererChoice.h"
#include "SceneBounds.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <memory>

namespace {

// The context of the messages' texts in the translations.
struct PictureRender {
    Q_DECLARE_TR_FUNCTIONS(PictureRender)
};

constexpr double kViewFieldOfView = 10; // degrees, as the view's projection has it
constexpr double kPi = 3.14159265358979323846;
// Where the view is not on screen (the command line), pictures are framed
// and their lines sized as in a view of this size.
const QSize kReferenceView(800, 600);

// Four samples, as the view's top quality; two for the largest pictures, whose
// buffers would otherwise take gigabytes.
int SamplesFor(QSize pixels) {
    return qint64(pixels.width()) * pixels.height() > qint64(4096) * 4096 ? 2 : 4;
}

std::unique_ptr<CSceneRenderer> MakeRenderer(const CLatticeView& view) {
    const bool viewIsFast = dynamic_cast<const CImpostorRenderer*>(view.Renderer()) != nullptr;
    const bool fastWanted =
        view.Renderer() ? viewIsFast : RequestedRenderer() == RendererKind::Fast;
    if (fastWanted) {
        auto fast = std::make_unique<CImpostorRenderer>();
        if (fast->Initialise())
            return fast;
    }
    return std::make_unique<CClassicRenderer>();
}

QString TooLarge(QSize pixels) {
    return PictureRender::tr("The graphics driver cannot draw a picture of %1 x %2 pixels. "
                             "Choose a smaller size.")
        .arg(pixels.width())
        .arg(pixels.height());
}

// The picture in a context that is current: the view's camera, the picture's framing.
PictureResult Draw(const CLatticeView& view, const PictureRequest& request) {
    const QSize pixels = request.pixels;
    GLint maxSide = 0, maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    if (pixels.width() > maxSide || pixels.height() > maxSide || pixels.width() > maxViewport[0] ||
        pixels.height() > maxViewport[1])
        return {{}, TooLarge(pixels)};

    QOpenGLFramebufferObject target(pixels, QOpenGLFramebufferObject::Depth);
    if (!target.isValid() || !target.bind())
        return {{}, TooLarge(pixels)};
    const bool shown = view.isVisible() && view.width() > 0 && view.height() > 0;
    const QSize viewSize = shown ? view.size() : kReferenceView;
    const double viewAspect = double(viewSize.width()) / viewSize.height();
    const double aspect = double(pixels.width()) / pixels.height();
    const double fieldOfView = PictureFieldOfView(viewAspect, aspect);

    FrameInput frame = view.CurrentFrame();
    // The view's background; transparent black stays premultiplied.
    const float alpha = request.transparent ? 0.0f : 1.0f;
    const float* background = frame.background;
    glClearColor(background[0] * alpha, background[1] * alpha, background[2] * alpha, alpha);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);

    glViewport(0, 0, pixels.width(), pixels.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfView, aspect, 1.0, 101.0);
    glGetFloatv(GL_PROJECTION_MATRIX, frame.camera.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    view.MultiplyModelView();
    glGetFloatv(GL_MODELVIEW_MATRIX, frame.camera.modelView);
    glGetIntegerv(GL_VIEWPORT, frame.camera.viewport);
    // Pixels per unit of the image plane, here and in the view (device pixels).
    const double ratio = shown ? view.devicePixelRatioF() : 1.0;
    const double here = pixels.height() / std::tan(fieldOfView * kPi / 360);
    const double onScreen = viewSize.height() * ratio / std::tan(kViewFieldOfView * kPi / 360);
    frame.pixelScale = float(here / onScreen);

    std::unique_ptr<CSceneRenderer> renderer = MakeRenderer(view);
    CMultisampleTarget multisample;
    const bool multisampled = multisample.Begin(pixels, SamplesFor(pixels));
    frame.camera.samples = multisampled ? multisample.Samples() : 0;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->DrawScene(frame);
    if (multisampled)
        multisample.End(target.handle(), SceneWindowRect(frame));
    glFinish();
    const bool failed = glGetError() == GL_OUT_OF_MEMORY;
    renderer.reset();
    multisample.Release();
    if (failed)
        return {{}, TooLarge(pixels)};

    QImage image = target.toImage();
    if (image.isNull())
        return {{}, TooLarge(pixels)};
    if (request.transparent) {
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // As the view shows it: without alpha, which smoothed outlines leave below one.
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    if (HasOverlays(view)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintOverlays(painter, view, {frame, pixels, frame.pixelScale});
    }
    return {image, {}};
}

} // namespace

double PictureFieldOfView(double viewAspect, double pictureAspect) {
    if (pictureAspect >= viewAspect)
        return kViewFieldOfView; // as high as the view, and wider
    // Narrower: as wide as the view, and higher.
    const double halfHeight = std::tan(kViewFieldOfView * kPi / 360) * viewAspect / pictureAspect;
    return 2 * std::atan(halfHeight) * 180 / kPi;
}

PictureResult RenderPicture(const CLatticeView& view, const PictureRequest& request) {
    const QSize pixels = request.pixels;
    if (pixels.width() < 1 || pixels.height() < 1 || pixels.width() > kMaxPictureSide ||
        pixels.height() > kMaxPictureSide)
        return {{},
                PictureRender::tr("A picture is from 1 to %1 pixels wide and high, not %2 x %3.")
                    .arg(kMaxPictureSide)
                    .arg(pixels.width())
                    .arg(pixels.height())};
    QOpenGLContext context;
    context.setFormat(LatticeSurfaceFormat());
    QOffscreenSurface surface;
    surface.setFormat(LatticeSurfaceFormat());
    surface.create();
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface))
        return {{}, PictureRender::tr("OpenGL could not be started to draw the picture.")};
    PictureResult result = Draw(view, request);
    context.doneCurrent();
    if (!result.image.isNull() && request.dotsPerInch > 0) {
        const int perMetre = int(std::lround(request.dotsPerInch / 0.0254));
        result.image.setDotsPerMeterX(perMetre);
        result.image.setDotsPerMeterY(perMetre);
    }
    return result;
}
