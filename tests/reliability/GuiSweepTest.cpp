// Every structure command of the menus, in one cell and in the block, at quality
// 1 in a small window: each draws a new frame with no OpenGL error, and the
// control panel names the structure.
#include "AppFixture.h"
#include "Catalogue.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLWindow>

#include <GL/gl.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<GLenum> TakeGlErrors(CLatticeView& view) {
    std::vector<GLenum> errors;
    view.makeCurrent();
    for (GLenum e = glGetError(); e != GL_NO_ERROR && errors.size() < 16; e = glGetError())
        errors.push_back(e);
    view.doneCurrent();
    return errors;
}

} // namespace

class GuiSweepTest : public FrameTest {};

TEST_F(GuiSweepTest, EveryStructureDrawsInOneCellAndInTheBlock) {
    Frame()->resize(640, 480);
    int frames = 0;
    QObject::connect(View().Surface(), &QOpenGLWindow::frameSwapped, &View(), [&] { ++frames; });
    ASSERT_TRUE(WaitFor([&] { return frames > 0; }));
    TakeGlErrors(View()); // whatever the start-up left is not the sweep's

    QElapsedTimer clock;
    clock.start();
    int loads = 0;
    for (int block = 0; block < 2; ++block) {
        if (View().m_multipleCells != block)
            Click(Panel().m_chkMultipleCells);
        ASSERT_EQ(View().m_multipleCells, block);
        for (const CatalogueRow& row : kCatalogue) {
            SCOPED_TRACE(std::string(row.entry) + (block ? " in the block" : " in one cell"));
            const int before = frames;
            Trigger(QString::fromLatin1(row.entry));
            ASSERT_TRUE(WaitFor([&] { return frames > before; })) << "no frame was drawn";
            EXPECT_EQ(TakeGlErrors(View()), std::vector<GLenum>{});
            EXPECT_EQ(Panel().m_stcName->text(), QString::fromWCharArray(row.name));
            EXPECT_EQ(View().m_multipleCells, block);
            EXPECT_FALSE(View().m_lattice.m_latticeAtoms.IsEmpty());
            ++loads;
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("GUI sweep: %d loads, %d frames, no GL error, %.1f s\n", loads, frames, seconds);
    RecordProperty("loads", loads);
}
