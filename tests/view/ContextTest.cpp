// The OpenGL context of the view: the surface asked for, the checks of the
// context, the projection and viewport on creation and resize, and the pane that
// stands in when there is no OpenGL at all.
#include "ViewFixture.h"

#include "GraphicsMessages.h"
#include "LatticePane.h"
#include "OpenGLSupport.h"

#include <QHBoxLayout>
#include <QOpenGLContext>
#include <QOpenGLWindow>
#include <QTest>

#include <GL/gl.h>

#include <array>
#include <cmath>

namespace {

using Matrix = std::array<double, 16>;
using Viewport = std::array<int, 4>;

// The handlers of the view, callable as Qt calls them.
class GlView : public CLatticeView {
public:
    using CLatticeView::CLatticeView;
    using CLatticeView::initializeGL;
    using CLatticeView::resizeGL;
};

// The matrix gluPerspective multiplies by.
Matrix Perspective(double fovyDegrees, double aspect, double zNear, double zFar) {
    const double f = 1.0 / std::tan(fovyDegrees / 2 * 3.14159265358979323846 / 180);
    Matrix m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (zFar + zNear) / (zNear - zFar);
    m[11] = -1;
    m[14] = 2 * zFar * zNear / (zNear - zFar);
    return m;
}

Matrix PaneProjection(double aspect) {
    return Perspective(10, aspect, 1, 101);
}

Matrix ProjectionOf(CLatticeView& view) {
    Matrix m;
    view.makeCurrent();
    glGetDoublev(GL_PROJECTION_MATRIX, m.data());
    view.doneCurrent();
    return m;
}

Viewport ViewportOf(CLatticeView& view) {
    Viewport v;
    view.makeCurrent();
    glGetIntegerv(GL_VIEWPORT, v.data());
    view.doneCurrent();
    return v;
}

void ExpectMatrix(const Matrix& got, const Matrix& want) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(std::isfinite(got[i])) << "element " << i;
        EXPECT_NEAR(got[i], want[i], 1e-6 * (1 + std::fabs(want[i]))) << "element " << i;
    }
}

Viewport DeviceViewport(const QWidget& w, int width, int height) {
    const double r = w.devicePixelRatioF();
    return {0, 0, int(width * r + 0.5), int(height * r + 0.5)};
}

// Takes the graphics messages instead of the message box for its lifetime.
class MessageCatcher {
public:
    MessageCatcher()
        : m_previous(SetGraphicsMessageHandler([this](const QString& t) { messages << t; })) {}
    ~MessageCatcher() { SetGraphicsMessageHandler(m_previous); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    QStringList messages;

private:
    GraphicsMessageHandler m_previous;
};

// The view as the main window holds it: a child pane of a shown window.
class ContextTest : public testing::Test {
protected:
    void SetUp() override {
        m_window.resize(420, 320);
        m_view = new GlView(&m_window);
        m_view->m_quality = 1;
    }
    void ShowWindow() {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    void ResizePane(int width, int height) {
        m_view->resize(width, height);
        QCoreApplication::processEvents();
    }

    MessageCatcher m_catcher;
    QWidget m_window;
    GlView* m_view = nullptr; // owned by the window
};

// The step that failed, then what a user of a Linux desktop can try.
const QString kNoContext = QStringLiteral(
    "wglCreateContext() failed.\n"
    "OpenGL could not be started on this display: try a local session, or start Orbilite "
    "with LIBGL_ALWAYS_SOFTWARE=1.");

} // namespace

TEST(Context, SurfaceFormatAskedFor) {
    const QSurfaceFormat f = LatticeSurfaceFormat();
    EXPECT_EQ(f.renderableType(), QSurfaceFormat::OpenGL);
    EXPECT_EQ(f.profile(), QSurfaceFormat::CompatibilityProfile);
    EXPECT_EQ(f.redBufferSize(), 8);
    EXPECT_EQ(f.greenBufferSize(), 8);
    EXPECT_EQ(f.blueBufferSize(), 8);
    EXPECT_EQ(f.depthBufferSize(), 32);
    EXPECT_EQ(f.swapBehavior(), QSurfaceFormat::DoubleBuffer);
    EXPECT_LE(f.alphaBufferSize(), 0);
    EXPECT_LE(f.stencilBufferSize(), 0);
    EXPECT_LE(f.samples(), 0);

    CLatticeView view;
    EXPECT_EQ(view.format(), f);
}

TEST(Context, ContextProblemsNameWhatIsMissing) {
    EXPECT_EQ(ContextProblems(nullptr, false), QStringList{kNoContext});
    EXPECT_EQ(ContextProblems(nullptr, true), QStringList{kNoContext});
    QOpenGLContext uncreated;
    EXPECT_EQ(ContextProblems(&uncreated, true), QStringList{kNoContext});

    QOpenGLContext good;
    good.setFormat(LatticeSurfaceFormat());
    ASSERT_TRUE(good.create());
    EXPECT_TRUE(ContextProblems(&good, true).isEmpty());
    EXPECT_EQ(ContextProblems(&good, false),
              QStringList{QStringLiteral("wglMakeCurrent() failed.")});

    EXPECT_TRUE(ProbeOpenGL().isEmpty());
}

// A context the fixed-function draw cannot use: a core profile, or one without
// a depth buffer, as far as the system hands one out.
TEST(Context, ContextProblemsRejectAnUnfitContext) {
    const QStringList unfit = {QStringLiteral("ChoosePixelFormat() failed."),
                               QStringLiteral("InitPixelFormat() failed.")};
    QSurfaceFormat coreFormat = LatticeSurfaceFormat();
    coreFormat.setVersion(3, 3);
    coreFormat.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat flatFormat = LatticeSurfaceFormat();
    flatFormat.setDepthBufferSize(0);
    int checked = 0;
    for (const QSurfaceFormat& format : {coreFormat, flatFormat}) {
        QOpenGLContext context;
        context.setFormat(format);
        if (!context.create())
            continue;
        const QSurfaceFormat got = context.format();
        if (got.profile() != QSurfaceFormat::CoreProfile && got.depthBufferSize() > 0)
            continue;
        EXPECT_EQ(ContextProblems(&context, true), unfit);
        EXPECT_EQ(ContextProblems(&context, false), unfit);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "the system offers no unfit context to check";
}

TEST_F(ContextTest, ShownPaneHasAContextAndShowsNoMessage) {
    m_view->setGeometry(0, 0, 300, 200);
    EXPECT_FALSE(m_view->HasContext());
    ShowWindow();
    EXPECT_TRUE(m_view->HasContext());
    EXPECT_TRUE(m_catcher.messages.isEmpty()) << m_catcher.messages.join(' ').toStdString();
    ASSERT_NE(m_view->context(), nullptr);
    const QSurfaceFormat got = m_view->context()->format();
    EXPECT_GT(got.depthBufferSize(), 0);
    EXPECT_NE(got.profile(), QSurfaceFormat::CoreProfile);

    // With OpenGL the pane the window lays out is the view itself.
    QWidget window;
    CLatticePane pane(&window);
    ASSERT_NE(pane.View(), nullptr);
    EXPECT_EQ(pane.Widget(), static_cast<QWidget*>(pane.View()));
    EXPECT_EQ(pane.Widget()->parentWidget(), &window);
    EXPECT_TRUE(m_catcher.messages.isEmpty());
}

// 10 degrees of view from 1 to 101, at the pane's aspect as a floating division;
// a size without area changes nothing, and the next real size sets it right.
TEST_F(ContextTest, ProjectionFollowsThePaneAndIgnoresAnEmptySize) {
    m_view->setGeometry(0, 0, 300, 200);
    ShowWindow();
    ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
    EXPECT_EQ(ViewportOf(*m_view), DeviceViewport(*m_view, 300, 200));

    for (const QSize size : {QSize(300, 0), QSize(0, 200), QSize(0, 0)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        ResizePane(size.width(), size.height());
        ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
        // The handler itself, which Qt does not call for an empty size.
        m_view->makeCurrent();
        m_view->resizeGL(size.width(), size.height());
        m_view->doneCurrent();
        ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
        EXPECT_EQ(ViewportOf(*m_view), DeviceViewport(*m_view, 300, 200));
    }

    ResizePane(400, 100);
    ExpectMatrix(ProjectionOf(*m_view), PaneProjection(4.0));
    EXPECT_EQ(ViewportOf(*m_view), DeviceViewport(*m_view, 400, 100));
    ResizePane(7, 3);
    ExpectMatrix(ProjectionOf(*m_view), PaneProjection(7.0 / 3.0));

    // Every resize starts from the identity: the same size twice gives the same matrix.
    m_view->makeCurrent();
    m_view->resizeGL(300, 200);
    m_view->resizeGL(300, 200);
    m_view->doneCurrent();
    ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
}

// Resizes to nothing and back while the spin runs, at the lowest and highest quality: the
// frames go on, the projection never holds a NaN and ends at the new aspect.
TEST_F(ContextTest, ResizesToNothingAndBackWhileSpinning) {
    m_view->setGeometry(0, 0, 300, 200);
    ShowWindow();
    Load(*m_view, kSodiumChloride);
    int frames = 0;
    QObject::connect(m_view->Surface(), &QOpenGLWindow::frameSwapped, m_view, [&] { ++frames; });
    for (const int quality : {1, 10}) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        m_view->m_quality = quality;
        m_view->StartAnimation();
        const QSize sizes[] = {{0, 0},     {300, 0}, {0, 200}, {0, 0},   {300, 200}, {0, 0},
                               {400, 100}, {300, 0}, {7, 3},   {0, 200}, {300, 200}};
        for (const QSize size : sizes) {
            ResizePane(size.width(), size.height());
            QTest::qWait(30);
            for (const double element : ProjectionOf(*m_view))
                ASSERT_TRUE(std::isfinite(element)) << size.width() << " x " << size.height();
        }
        const int before = frames;
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames > before + 2; }, 3000))
            << "the spin stopped drawing";
        m_view->StopAnimation();
        ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
        EXPECT_EQ(ViewportOf(*m_view), DeviceViewport(*m_view, 300, 200));
    }
}

// The splitter creates the pane with no area: the creation handler then sets no
// projection (no 0 / 0), and the first real size sets it.
TEST_F(ContextTest, CreationWithoutAreaSetsNoProjection) {
    m_view->setGeometry(0, 0, 300, 200);
    ShowWindow();
    ResizePane(0, 0);
    ASSERT_EQ(m_view->size(), QSize(0, 0));
    m_view->makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    m_view->initializeGL();
    glMatrixMode(GL_MODELVIEW);
    m_view->doneCurrent();
    EXPECT_TRUE(m_view->HasContext());
    ExpectMatrix(ProjectionOf(*m_view), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

    ResizePane(300, 200);
    ExpectMatrix(ProjectionOf(*m_view), PaneProjection(1.5));
}

// The viewport is in device pixels, the aspect from the logical size. Runs in
// its own ctest entry at a scale factor of 2; elsewhere only when the screen
// scales.
TEST(ContextDpr, ViewportIsInDevicePixels) {
    QWidget window;
    window.resize(400, 300);
    auto* view = new GlView(&window);
    view->setGeometry(0, 0, 150, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double ratio = view->devicePixelRatioF();
    const QByteArray expected = qgetenv("ORBILITE_EXPECT_DPR");
    if (!expected.isEmpty())
        ASSERT_EQ(ratio, expected.toDouble()) << "the scale factor did not take";
    else if (ratio == 1)
        GTEST_SKIP() << "the screen does not scale; run with QT_SCALE_FACTOR=2";
    ASSERT_TRUE(view->HasContext());

    EXPECT_EQ(ViewportOf(*view), DeviceViewport(*view, 150, 100));
    ExpectMatrix(ProjectionOf(*view), PaneProjection(1.5));
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{150, 100}, Case{151, 101}, Case{320, 80}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        view->makeCurrent();
        view->resizeGL(c.width, c.height);
        Viewport got;
        glGetIntegerv(GL_VIEWPORT, got.data());
        view->doneCurrent();
        EXPECT_EQ(got, DeviceViewport(*view, c.width, c.height));
        ExpectMatrix(ProjectionOf(*view), PaneProjection(double(c.width) / c.height));
    }
    EXPECT_EQ(view->grabFramebuffer().size(), QSize(150, 100) * ratio);
}

// Without OpenGL in the window system (its own ctest entry): the probe fails
// before any GL widget exists, the pane shows the one message, lays out an empty
// widget and keeps the view off screen, where every structure still builds.
TEST(ContextNoGl, PaneStandsInWithAnEmptyWidget) {
    if (qEnvironmentVariableIsEmpty("ORBILITE_EXPECT_NO_GL"))
        GTEST_SKIP() << "runs in its own ctest entry, without OpenGL";
    EXPECT_EQ(ProbeOpenGL(), QStringList{kNoContext});

    MessageCatcher catcher;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CLatticePane pane(&window);
    EXPECT_EQ(catcher.messages, QStringList{kNoContext});

    QWidget* widget = pane.Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName(), QStringLiteral("emptyLatticePane"));
    EXPECT_EQ(dynamic_cast<CLatticeView*>(widget), nullptr);
    EXPECT_EQ(widget->parentWidget(), &window);
    layout->addWidget(widget);

    CLatticeView* view = pane.View();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(static_cast<QWidget*>(view), widget);
    EXPECT_EQ(view->parentWidget(), nullptr);
    Load(*view, kClosePackedCubic);
    EXPECT_FALSE(view->m_lattice.m_latticeAtoms.IsEmpty());
    view->ToggleMultipleCells();
    EXPECT_EQ(view->m_multipleCells, 1);
    view->ShowSitesAll(0);
    EXPECT_FALSE(view->m_lattice.m_siteAtoms.IsEmpty());
    view->SetVertexOrientation();
    view->ZoomIn();
    EXPECT_EQ(view->m_distance, -9.0f);
    view->m_pendingRot[1] = 5;
    view->OnDraw(); // nothing to draw with: nothing is consumed
    EXPECT_EQ(view->m_pendingRot[1], 5.0);

    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view->StartAnimation();
    QTest::qWait(300);
    view->StopAnimation();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->HasContext());
    EXPECT_EQ(catcher.messages, QStringList{kNoContext}) << "no message after the first";
}
