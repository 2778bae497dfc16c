// CAtom::Draw and CRod::Draw leave the caller's GL state as they found it, and an
// object whose quadric is gone draws nothing.

#include "Atom.h"
#include "GlFixture.h"
#include "Rod.h"

#include <GL/glu.h>

#include <array>
#include <functional>
#include <memory>

namespace {

struct NamedDraw {
    const char* name;
    std::function<void()> draw;
};

class DrawStateTest : public GlTest {
protected:
    const double m_base[3] = {20.0, 35.0, 50.0};
    const double m_cell[3] = {10.0, -15.0, 30.0};
    CAtom m_atom{CPos(0.1, -0.2, 0.05)};
    CRod m_rod{CPos(0.1, -0.2, 0.05), 0.5, m_base, m_cell};

    std::array<NamedDraw, 3> Draws() const {
        return {{{"filled sphere", [this] { m_atom.Draw(GLU_FILL, 12, 6, 0.3); }},
                 {"wire sphere", [this] { m_atom.Draw(GLU_LINE, 12, 6, 0.3); }},
                 {"rod", [this] { m_rod.Draw(0.02, 8); }}}};
    }
};

TEST_F(DrawStateTest, ModelViewMatrixIsRestored) {
    // A general matrix at the bottom of the stack: a Draw that pops more than it
    // pushes underflows, one that pops less leaves its own transform behind.
    const GLdouble callerMatrix[16] = {0.8, 0.1,  -0.3, 0.0, -0.2, 1.1,  0.4,   0.0,
                                       0.5, -0.6, 0.9,  0.0, 0.25, -0.5, 0.125, 1.0};
    for (const NamedDraw& d : Draws()) {
        SCOPED_TRACE(d.name);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(callerMatrix);
        GLdouble before[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, before);
        GLint depthBefore = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);

        d.draw();

        ExpectNoGlError(d.name);
        GLdouble after[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, after);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after[i], before[i]) << "matrix element " << i;
        GLint depthAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        EXPECT_EQ(depthAfter, depthBefore);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
}

TEST_F(DrawStateTest, CallerLineWidthColourAndLightingAreKept) {
    // The renderer sets these per list before drawing it; a Draw that sets its own
    // would restyle every object drawn after it.
    const GLfloat colour[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (const NamedDraw& d : Draws()) {
        for (const bool lit : {false, true}) {
            SCOPED_TRACE(d.name);
            SCOPED_TRACE(lit ? "lighting on" : "lighting off");
            glLineWidth(2.5f);
            glColor4fv(colour);
            if (lit)
                glEnable(GL_LIGHTING);
            else
                glDisable(GL_LIGHTING);

            d.draw();

            ExpectNoGlError(d.name);
            GLfloat width = 0.0f;
            glGetFloatv(GL_LINE_WIDTH, &width);
            EXPECT_EQ(width, 2.5f);
            GLfloat current[4] = {};
            glGetFloatv(GL_CURRENT_COLOR, current);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(current[i], colour[i]) << "colour component " << i;
            EXPECT_EQ(glIsEnabled(GL_LIGHTING), lit ? GL_TRUE : GL_FALSE);
        }
    }
    glDisable(GL_LIGHTING);
}

TEST_F(DrawStateTest, WithoutQuadricNothingIsDrawnAndDestructionIsSafe) {
    const double zero[3] = {0.0, 0.0, 0.0};
    auto atom = std::make_unique<CAtom>(CPos(0.1, -0.2, 0.05));
    auto rod = std::make_unique<CRod>(CPos(0.1, -0.2, 0.05), 0.5, zero, zero);
    ASSERT_NE(atom->m_quadric, nullptr);
    ASSERT_NE(rod->m_quadric, nullptr);
    gluDeleteQuadric(atom->m_quadric);
    atom->m_quadric = nullptr;
    gluDeleteQuadric(rod->m_quadric);
    rod->m_quadric = nullptr;

    EXPECT_EQ(Capture([&] { atom->Draw(GLU_FILL, 12, 6, 0.3); }).valueCount, 0);
    EXPECT_EQ(Capture([&] { atom->Draw(GLU_LINE, 12, 6, 0.3); }).valueCount, 0);
    EXPECT_EQ(Capture([&] { rod->Draw(0.02, 8); }).valueCount, 0);

    // The destructors must not free the quadric a second time.
    atom.reset();
    rod.reset();
    ExpectNoGlError("destruction");
}

} // namespace
