#pragma once

#include <QOpenGLWindow>

class CLatticeView;

// The native window the 3D view draws into, inside a window container that
// fills the view. Each frame goes straight to the screen at the swap: drawn
// into a QOpenGLWidget it would be composed into the main window once more by
// Qt, which on a software renderer costs as much as the frame itself.
//
// It takes no keyboard focus, so keys reach the main window's widgets and
// shortcuts as they would without it; the GL calls and the mouse go to the view.
class CLatticeSurface : public QOpenGLWindow {
public:
    explicit CLatticeSurface(CLatticeView& view);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CLatticeView& m_view;
};
