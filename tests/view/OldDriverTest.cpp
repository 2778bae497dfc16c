// A graphics driver older than the window needs (GLSL below 1.20, on which Qt's
// own compositing of a GL widget crashes at the first paint): the start-up probe
// reports it in one message, and the pane stands in with an empty widget, so the
// window shows and paints.
#include "DriverRequirements.h"
#include "GraphicsMessages.h"
#include "LatticePane.h"
#include "LatticeView.h"
#include "OpenGLSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST(DriverRequirements, GlslVersionsReadAsNumbers) {
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"1.10", 110},      {"1.20", 120},   {"4.60 NVIDIA 535.54", 460},
        {"1.30 Mesa", 130}, {"4.5", 450},    {"", 0},
        {"unknown", 0},     {"  3.30", 330}, {"1.100 odd", 110},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlslVersionNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

// This machine's driver serves the window: no message.
TEST(DriverRequirements, TodaysDriverPasses) {
    if (!qEnvironmentVariableIsEmpty("ORBILITE_EXPECT_OLD_DRIVER"))
        GTEST_SKIP() << "the driver is made old in this run";
    EXPECT_EQ(ProbeOpenGL(), QStringList());
}

// Under MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLSL_VERSION_OVERRIDE=110 (its own ctest entry).
TEST(DriverRequirements, OldDriverGetsTheMessageAndAWindowThatPaints) {
    if (qEnvironmentVariableIsEmpty("ORBILITE_EXPECT_OLD_DRIVER"))
        GTEST_SKIP() << "runs in its own ctest entry, with Mesa's version overrides";
    const QStringList problems = ProbeOpenGL();
    ASSERT_EQ(problems.size(), 1);
    // Mesa's override leaves the GLSL version unnamed.
    EXPECT_EQ(problems.front(),
              QStringLiteral("wglCreateContext() failed.\n"
                             "The graphics driver offers OpenGL 2.1 with no GLSL version it can "
                             "name, and Orbilite needs GLSL 1.20: update the driver, or start "
                             "Orbilite with LIBGL_ALWAYS_SOFTWARE=1."))
        << problems.front().toStdString();

    QStringList shown;
    const GraphicsMessageHandler previous =
        SetGraphicsMessageHandler([&](const QString& text) { shown << text; });
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CLatticePane pane(&window);
    SetGraphicsMessageHandler(previous);
    EXPECT_EQ(shown, problems);
    EXPECT_EQ(dynamic_cast<CLatticeView*>(pane.Widget()), nullptr);
    layout->addWidget(pane.Widget());
    layout->addWidget(new QLabel(QStringLiteral("the rest of the window")));
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // painted and composed by now
    EXPECT_FALSE(window.grab().isNull());
}
