// Test runner for the GL tests: one OpenGL context, made with Qt on the xcb
// platform, is current for the whole run. Listing the tests (as CTest discovery
// does) needs no display, because the context is made only when tests run.

#include "GlFixture.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string g_contextError = "the GL test environment was not set up";

class GlContextEnvironment : public ::testing::Environment {
public:
    // A failure here is not raised in the environment, where GoogleTest would
    // report every test as skipped; each test fails with it instead.
    void SetUp() override {
        g_contextError = MakeContext();
        if (g_contextError.empty()) {
            QOpenGLFunctions* f = m_context->functions();
            std::printf("GL context: %s, %s\n",
                        reinterpret_cast<const char*>(f->glGetString(GL_VERSION)),
                        reinterpret_cast<const char*>(f->glGetString(GL_RENDERER)));
        } else {
            std::printf("No GL context: %s\n", g_contextError.c_str());
        }
    }

    void TearDown() override {
        if (m_context)
            m_context->doneCurrent();
        m_context.reset();
        m_surface.reset();
        m_app.reset();
    }

private:
    std::string MakeContext() {
        // The offscreen platform has no GL; the tests run under Xvfb instead.
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Without a display Qt would abort.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return "DISPLAY is not set; run the GL tests under xvfb-run -a";
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);

        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);

        m_surface = std::make_unique<QOffscreenSurface>();
        m_surface->setFormat(format);
        m_surface->create();
        if (!m_surface->isValid())
            return "cannot make a GL surface";

        m_context = std::make_unique<QOpenGLContext>();
        m_context->setFormat(format);
        if (!m_context->create())
            return "cannot create an OpenGL context";
        if (!m_context->makeCurrent(m_surface.get()))
            return "cannot make the OpenGL context current";
        if (m_context->isOpenGLES())
            return "the context is OpenGL ES; fixed-function desktop GL is needed";
        if (m_context->format().profile() == QSurfaceFormat::CoreProfile)
            return "the context is a core profile, which has no fixed-function pipeline";
        return {};
    }

    int m_argc = 1;
    char m_name[17] = "lattice_gl_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

} // namespace

const std::string& GlContextError() {
    return g_contextError;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlContextEnvironment);
    return RUN_ALL_TESTS();
}
