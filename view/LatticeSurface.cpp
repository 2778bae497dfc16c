#include "LatticeSurface.h"

#include "LatticeView.h"
#include "OpenGLSupport.h"

#include <QMouseEvent>
#include <QWheelEvent>

CLatticeSurface::CLatticeSurface(CLatticeView& view) : m_view(view) {
    setFormat(LatticeSurfaceFormat());
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

void CLatticeSurface::initializeGL() {
    m_view.initializeGL();
}

// Qt may call this with no context current.
void CLatticeSurface::resizeGL(int width, int height) {
    if (!isValid())
        return;
    makeCurrent();
    m_view.resizeGL(width, height);
}

void CLatticeSurface::paintGL() {
    m_view.paintGL();
}

// The surface lies at the view's origin, so the positions stand as they are.
void CLatticeSurface::mousePressEvent(QMouseEvent* event) {
    m_view.mousePressEvent(event);
}

void CLatticeSurface::mouseMoveEvent(QMouseEvent* event) {
    m_view.mouseMoveEvent(event);
}

void CLatticeSurface::mouseReleaseEvent(QMouseEvent* event) {
    m_view.mouseReleaseEvent(event);
}

void CLatticeSurface::wheelEvent(QWheelEvent* event) {
    m_view.wheelEvent(event);
}
