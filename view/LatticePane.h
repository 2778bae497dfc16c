#pragma once

#include <QWidget>

#include <memory>

class CLatticeView;

// The left-hand pane of the main window. With OpenGL it is the 3D view itself.
// Without it the view still exists, so that every structure and option works, but
// it is kept off screen and an empty pane stands in its place: a GL widget in a
// window that has no OpenGL takes the whole program down.
class CLatticePane {
public:
    explicit CLatticePane(QWidget* parent);
    ~CLatticePane();
    CLatticePane(const CLatticePane&) = delete;
    CLatticePane& operator=(const CLatticePane&) = delete;

    CLatticeView* View() const { return m_view; }
    QWidget* Widget() const { return m_widget; } // what the window lays out

private:
    std::unique_ptr<CLatticeView> m_offscreenView; // only without OpenGL
    CLatticeView* m_view = nullptr;
    QWidget* m_widget = nullptr;
};
