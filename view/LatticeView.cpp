#include "LatticeView.h"

#include "ClassicRenderer.h"
#include "Description.h"
#include "FocusMark.h"
#include "GraphicsMessages.h"
#include "ImpostorRenderer.h"
#include "LatticeSurface.h"
#include "OpenGLSupport.h"
#include "Overlays.h"
#include "PresentationLook.h"
#include "RendererChoice.h"
#include "ViewAccessibility.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

std::wstring TextOf(const wchar_t* text) {
    return text ? std::wstring(text) : std::wstring();
}

// The mouse message flags of a Qt event.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= kMouseLeft;
    if (buttons & Qt::RightButton)
        flags |= kMouseRight;
    if (buttons & Qt::MiddleButton)
        flags |= kMouseMiddle;
    if (buttons & Qt::XButton1)
        flags |= kMouseX1;
    if (buttons & Qt::XButton2)
        flags |= kMouseX2;
    if (modifiers & Qt::ShiftModifier)
        flags |= kMouseShift;
    if (modifiers & Qt::ControlModifier)
        flags |= kMouseControl;
    return flags;
}

} // namespace

CLatticeView::CLatticeView(QWidget* parent)
    : QWidget(parent), m_surface(new CLatticeSurface(*this)),
      m_container(QWidget::createWindowContainer(m_surface, this)) {
    ResetRotation();
    std::copy(std::begin(kStartMaterials), std::end(kStartMaterials), m_materials);
    // The view takes the focus by Tab only: a click leaves it where it was. Its window
    // never takes it, so the keys stay with the main window's widgets and shortcuts.
    setFocusPolicy(Qt::TabFocus);
    m_container->setFocusPolicy(Qt::NoFocus);
    InstallViewAccessibility();
    setAccessibleDescription(ViewAccessibleDescription());
    UpdateAccessibleName();
    // Each finished frame asks for the next while the spin is on; nothing runs otherwise.
    connect(m_surface, &QOpenGLWindow::frameSwapped, this, [this] {
        if (m_animating)
            AdvanceSpin();
    });
    m_paceTimer.setSingleShot(true);
    connect(&m_paceTimer, &QTimer::timeout, this, [this] {
        if (m_animating)
            RequestSpinFrame();
    });
}

CLatticeView::~CLatticeView() {
    // The scene objects' quadrics need no context, but the renderer may hold GL objects;
    // the window and its context go with the container after this.
    ReleaseGl();
}

void CLatticeView::ReleaseGl() {
    if (!m_surface->isValid())
        return;
    m_surface->makeCurrent();
    m_renderer.reset();
    m_surface->doneCurrent();
}

void CLatticeView::Redraw() {
    m_surface->update();
}

void CLatticeView::makeCurrent() {
    m_surface->makeCurrent();
}

void CLatticeView::doneCurrent() {
    m_surface->doneCurrent();
}

QOpenGLContext* CLatticeView::context() const {
    return m_surface->context();
}

QOpenGLWindow* CLatticeView::Surface() const {
    return m_surface;
}

QSurfaceFormat CLatticeView::format() const {
    return m_surface->format();
}

void CLatticeView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusMarked = event->reason() != Qt::MouseFocusReason;
    Redraw();
}

void CLatticeView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Redraw();
}

// Tells screen readers of the change: setting the name sends it.
void CLatticeView::UpdateAccessibleName() {
    setAccessibleName(ViewAccessibleName(*this));
}

// A native window cannot be empty: with no area the window is taken away (and
// draws nothing) until the view has an area again.
void CLatticeView::resizeEvent(QResizeEvent* event) {
    if (event->size().isEmpty()) {
        m_container->hide();
        return;
    }
    m_container->setGeometry(QRect(QPoint(0, 0), event->size()));
    m_container->show();
    // The window keeps its size while it is away, and then reports no resize.
    if (m_surface->isValid()) {
        m_surface->makeCurrent();
        resizeGL(event->size().width(), event->size().height());
        m_surface->doneCurrent();
    }
    Redraw(); // a window that shrinks gets no expose, but the picture changes
}

void CLatticeView::SetLattice(const wchar_t* name, const wchar_t* formula,
                              const wchar_t* latticeLabel, const wchar_t* siteLabel,
                              const wchar_t* mineral, const wchar_t* structure,
                              const wchar_t* imageFile, const wchar_t* caption, int system,
                              int centering, int siteType, int siteFill, double latticeRadius,
                              double siteRadius, double a, double b, double c, double alpha,
                              double beta, double gamma) {
    m_curSiteType = siteType;
    m_curSiteFill = siteFill;
    LatticeDescription d;
    d.name = TextOf(name);
    d.formula = TextOf(formula);
    d.latticeLabel = TextOf(latticeLabel);
    d.siteLabel = TextOf(siteLabel);
    d.mineral = TextOf(mineral);
    d.structure = TextOf(structure);
    d.imageFile = TextOf(imageFile);
    d.caption = TextOf(caption);
    d.system = system;
    d.centering = centering;
    d.siteType = siteType;
    d.siteFill = siteFill;
    d.latticeRadius = latticeRadius;
    d.siteRadius = siteRadius;
    d.a = a;
    d.b = b;
    d.c = c;
    d.alpha = alpha;
    d.beta = beta;
    d.gamma = gamma;
    BuildLattice(m_lattice, d, m_multipleCells);
    DropPicks(); // a new structure: what was picked is gone
    RemarkMillerPlane();
    UpdateAccessibleName();
}

// The structure on show again, with other site codes, as SetLattice would build it.
void CLatticeView::Rebuild(int siteType, int siteFill) {
    LatticeDescription d = DescriptionOf(m_lattice);
    d.siteType = siteType;
    d.siteFill = siteFill;
    m_curSiteType = siteType;
    m_curSiteFill = siteFill;
    BuildLattice(m_lattice, d, m_multipleCells);
    RefindPicks();
    RemarkMillerPlane();
    UpdateAccessibleName(); // the block and the sites change the atoms
}

void CLatticeView::ToggleMultipleCells() {
    m_multipleCells = !m_multipleCells;
    Rebuild(m_lattice.m_siteType, m_lattice.m_siteFill);
    m_lattice.MarkPlanes(m_multipleCells, m_planeShown, m_planeLayer);
    Redraw();
}

void CLatticeView::HideSites() {
    Rebuild(0, 0);
    Redraw();
}

void CLatticeView::ShowSitesHalfI(int tetrahedral) {
    Rebuild(tetrahedral ? 3 : 2, 2);
    Redraw();
}

void CLatticeView::ShowSitesHalfII(int tetrahedral) {
    Rebuild(tetrahedral ? 3 : 2, 3);
    Redraw();
}

void CLatticeView::ShowSitesAll(int tetrahedral) {
    Rebuild(tetrahedral ? 3 : 2, 4);
    Redraw();
}

int CLatticeView::MaxLayer() const {
    if (m_lattice.m_system == 1)
        return m_multipleCells ? 7 : 4;
    return m_multipleCells ? 5 : 3;
}

// Stepping a plane that is switched off changes its layer all the same.
void CLatticeView::PreviousLayer(int plane) {
    if (--m_planeLayer[plane] < 1)
        m_planeLayer[plane] = MaxLayer();
    m_lattice.MarkPlanes(m_multipleCells, m_planeShown, m_planeLayer);
    Redraw();
}

void CLatticeView::NextLayer(int plane) {
    if (++m_planeLayer[plane] > MaxLayer())
        m_planeLayer[plane] = 1;
    m_lattice.MarkPlanes(m_multipleCells, m_planeShown, m_planeLayer);
    Redraw();
}

void CLatticeView::ResetRotation() {
    std::fill(std::begin(m_rotation), std::end(m_rotation), 0.0f);
    m_rotation[0] = m_rotation[5] = m_rotation[10] = m_rotation[15] = 1.0f;
}

// --- OpenGL context and projection ----------------------------------------------

void CLatticeView::initializeGL() {
    OnCreate();
}

void CLatticeView::OnCreate() {
    const QStringList problems = ContextProblems(context(), context() != nullptr);
    m_hasContext = problems.isEmpty();
    for (const QString& text : problems)
        ShowGraphicsMessage(text);
    if (!m_hasContext)
        return; // the pane stays empty; the program runs on
    CreateRenderer();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // A pane created at zero size gets its projection with its first real size.
    if (width() >= 1 && height() >= 1) {
        glMatrixMode(GL_PROJECTION);
        gluPerspective(10.0, double(width()) / double(height()), 1.0, 101.0);
        glMatrixMode(GL_MODELVIEW);
    }
}

// The fast renderer where its shaders work, else the classic one, silently.
void CLatticeView::CreateRenderer() {
    m_renderer.reset();
    if (RequestedRenderer() == RendererKind::Fast) {
        auto fast = std::make_unique<CImpostorRenderer>();
        if (fast->Initialise())
            m_renderer = std::move(fast);
    }
    if (!m_renderer)
        m_renderer = std::make_unique<CClassicRenderer>();
}

void CLatticeView::resizeGL(int width, int height) {
    OnSize(width, height);
}

void CLatticeView::OnSize(int cx, int cy) {
    if (!m_hasContext || cx < 1 || cy < 1)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(10.0, double(cx) / double(cy), 1.0, 101.0);
    // The viewport is in device pixels, the size in logical ones.
    const double ratio = m_surface->devicePixelRatio();
    glViewport(0, 0, int(cx * ratio + 0.5), int(cy * ratio + 0.5));
    glMatrixMode(GL_MODELVIEW);
}

// --- Drawing ----------------------------------------------------------------------

void CLatticeView::paintGL() {
    OnDraw();
    PaintOverlaysOn(*m_surface);
    if (m_focusMarked && hasFocus()) {
        QPainter painter(m_surface);
        PaintFocusMark(painter, m_surface->size(), palette().color(QPalette::Highlight));
    }
}

// The overlays over the frame just drawn, on the window or the framebuffer bound.
void CLatticeView::PaintOverlaysOn(QPaintDevice& device) {
    if (!HasOverlays(*this))
        return;
    const FrameInput frame = CurrentFrame();
    QPainter painter(&device);
    // In device pixels, as the camera's viewport counts them: a painter on the
    // window of a scaled screen starts in logical ones.
    painter.scale(1 / device.devicePixelRatioF(), 1 / device.devicePixelRatioF());
    PaintOverlays(painter, *this, {frame, m_surface->size() * m_surface->devicePixelRatio(), 1.0});
}

void CLatticeView::OnDraw() {
    if (!m_hasContext || !m_renderer)
        return;
    const auto start = std::chrono::steady_clock::now();
    glPushMatrix();
    RenderScene();
    glPopMatrix();
    m_lastDrawSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

FrameInput CLatticeView::CurrentFrame() const {
    FrameInput frame{m_lattice,
                     m_materials,
                     {m_lightDir[0], m_lightDir[1], m_lightDir[2]},
                     m_quality,
                     m_largeAtoms != 0,
                     m_multipleCells != 0,
                     m_showHighlight != 0,
                     m_showRods != 0,
                     m_showAxes != 0,
                     m_showEdges != 0,
                     m_closePacked != 0,
                     m_curSiteFill != 0,
                     m_camera};
    const std::array<float, 3> background = ViewBackground(*this);
    std::copy(background.begin(), background.end(), frame.background);
    frame.lineScale = LineScaleOf(*this);
    FillMillerPlane(frame.millerPlane);
    return frame;
}

// The window's frames are never multisampled: the fast renderer smooths its
// outlines itself, and only pictures pay for samples (PictureRender.cpp).
void CLatticeView::RenderScene() {
    m_camera.samples = 0;
    // The state the scene starts from, whatever a painter of the overlays left.
    const std::array<float, 3> background = ViewBackground(*this);
    glClearColor(background[0], background[1], background[2], 1.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The projection and viewport as OnSize (or Qt) left them, the model-view
    // matrix as the camera's steps make it.
    ApplyCamera();
    glGetFloatv(GL_PROJECTION_MATRIX, m_camera.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, m_camera.modelView);
    glGetIntegerv(GL_VIEWPORT, m_camera.viewport);
    const FrameInput frame = CurrentFrame();
    m_renderer->DrawScene(frame);
    // Qt swaps the buffers after the paint; waiting here for the frame to be drawn
    // is what the swap would wait for, so the time measured is the frame's own.
    glFinish();
}

QImage CLatticeView::grabFramebuffer() {
    if (!m_surface->isValid() || !m_hasContext || !m_renderer)
        return {};
    m_surface->makeCurrent();
    const qreal ratio = m_surface->devicePixelRatio();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QOpenGLFramebufferObject target(m_surface->size() * ratio, format);
    QImage image;
    if (target.isValid() && target.bind()) {
        OnDraw();
        QOpenGLPaintDevice device(target.size());
        PaintOverlaysOn(device);
        image = target.toImage();
        // The colours as the window shows them: it has no alpha.
        image.reinterpretAsFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        target.release();
    }
    m_surface->doneCurrent();
    return image;
}

// --- Mouse ------------------------------------------------------------------------

void CLatticeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseFlags(event->buttons(), event->modifiers()),
                      event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        ShowProperties();
}

void CLatticeView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
}

void CLatticeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseFlags(event->buttons(), event->modifiers()), event->position().toPoint());
}

void CLatticeView::wheelEvent(QWheelEvent* event) {
    const int delta = std::clamp(event->angleDelta().y(), -32768, 32767);
    OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()), static_cast<short>(delta),
                 event->position().toPoint());
    event->accept();
}
