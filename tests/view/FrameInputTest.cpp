// A renderer needs nothing but the frame's description: handed the view's, a
// renderer of its own draws the view's very picture in a context and a
// framebuffer of its own, with no view.
#include "ClassicRenderer.h"
#include "ImpostorRenderer.h"
#include "OpenGLSupport.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTest>

#include <GL/gl.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Draws the frame as the view does into an offscreen framebuffer of the
// viewport's size.
QImage DrawWithoutView(CSceneRenderer& renderer, FrameInput frame) {
    const QSize size(frame.camera.viewport[2], frame.camera.viewport[3]);
    QOpenGLFramebufferObject target(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    EXPECT_TRUE(target.bind());
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    frame.camera.samples = 0;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.DrawScene(frame);
    glFinish();
    QImage image = target.toImage();
    // The colours as the window shows them: it has no alpha.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

struct FrameCase {
    const char* name;
    RendererKind renderer;
    int quality;
    std::function<void(CLatticeView&)> setUp;
};

// Named in the test's output by its row.
void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

const FrameCase kCases[] = {
    {"FastBlockWithRods", RendererKind::Fast, 5,
     [](CLatticeView& v) {
         v.m_multipleCells = 1;
         Load(v, kSodiumChloride);
     }},
    {"FastTopStepWithHighlight", RendererKind::Fast, 10,
     [](CLatticeView& v) {
         v.m_showHighlight = 1;
         v.m_largeAtoms = 0;
         Load(v, kSodiumChloride);
     }},
    {"ClassicSiteLines", RendererKind::Classic, 3,
     [](CLatticeView& v) {
         v.m_showAxes = v.m_showEdges = 1;
         v.m_closePacked = 1;
         Load(v, kClosePackedHexagonal);
     }},
};

class FrameInputTest : public testing::TestWithParam<FrameCase> {
protected:
    void TearDown() override { SetRequestedRenderer(m_requested); }
    const RendererKind m_requested = RequestedRenderer();
};

TEST_P(FrameInputTest, ARendererDrawsTheViewsPictureWithoutTheView) {
    const FrameCase& c = GetParam();
    SetRequestedRenderer(c.renderer);
    CLatticeView view;
    view.m_quality = c.quality;
    view.m_showLegend = 0; // the renderer draws the scene; the overlays over it are the view's
    view.resize(320, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const bool fast = dynamic_cast<CImpostorRenderer*>(view.Renderer()) != nullptr;
    if (c.renderer == RendererKind::Fast && !fast)
        GTEST_SKIP() << "no GLSL 1.20: the fast renderer is not in use";
    c.setUp(view);
    const QImage shown = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const FrameInput frame = view.CurrentFrame();

    QOffscreenSurface surface;
    surface.setFormat(LatticeSurfaceFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(LatticeSurfaceFormat());
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    std::unique_ptr<CSceneRenderer> renderer;
    if (fast) {
        auto impostors = std::make_unique<CImpostorRenderer>();
        ASSERT_TRUE(impostors->Initialise());
        renderer = std::move(impostors);
    } else {
        renderer = std::make_unique<CClassicRenderer>();
    }
    const QImage drawn = DrawWithoutView(*renderer, frame);
    renderer.reset();
    context.doneCurrent();

    ASSERT_EQ(drawn.size(), shown.size());
    EXPECT_GT(CountNonBackground(shown), 1000) << "the scene should cover part of the frame";
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += drawn.pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameInputTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FrameCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
