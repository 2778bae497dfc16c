// The least a Qt program can be that draws with GLSL in a QOpenGLWidget: one
// window of the benchmark's size, one ray-cast sphere redrawn without pause.
// The benchmark reads its peak memory beside the program's, as the floor that
// Qt's widget composition and the OpenGL driver set on this machine. It reports
// as the program's start-up probe does: "first frame", then after a second
// "peak rss KiB N".
#include "ProcessStatus.h"

#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

class CBareWidget : public QOpenGLWidget, protected QOpenGLFunctions {
protected:
    void initializeGL() override {
        initializeOpenGLFunctions();
        m_program = std::make_unique<QOpenGLShaderProgram>();
        m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, R"(#version 120
varying vec2 p;
void main() { p = gl_Vertex.xy; gl_Position = gl_Vertex; })");
        m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, R"(#version 120
varying vec2 p;
void main() {
    float r2 = dot(p, p);
    if (r2 > 0.25) discard;
    vec3 n = vec3(p * 2.0, sqrt(1.0 - 4.0 * r2));
    gl_FragDepth = 0.5 - 0.25 * n.z;
    gl_FragColor = vec4(vec3(max(dot(n, normalize(vec3(1.0, 1.0, 2.0))), 0.0)), 1.0);
})");
        m_program->link();
        glEnable(GL_DEPTH_TEST);
    }
    void paintGL() override {
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_program->bind();
        const GLfloat quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
        m_program->enableAttributeArray(0);
        m_program->setAttributeArray(0, quad, 2);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        m_program->release();
        update();
    }

private:
    std::unique_ptr<QOpenGLShaderProgram> m_program;
};

} // namespace

int main(int argc, char** argv) {
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    CBareWidget widget;
    widget.resize(800, 600);
    QObject::connect(&widget, &QOpenGLWidget::frameSwapped, &widget, [&widget] {
        static bool once = false;
        if (once)
            return;
        once = true;
        std::printf("first frame\n");
        std::fflush(stdout);
        QTimer::singleShot(1000, &widget, [] {
            std::printf("peak rss KiB %ld\n", ProcessStatusKiB("VmHWM"));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    widget.show();
    return app.exec();
}
