// The fast renderer leaves out what nearer spheres hide and, in frames that are
// not multisampled, the parts of the rods inside the atoms: the picture must
// be the one it draws with every quad and rod whole, and the block must lose
// enough to matter.
#include "ImpostorRenderer.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Orientation {
    const char* name;
    std::function<void(CLatticeView&)> set;
};

const Orientation kOrientations[] = {
    {"home", [](CLatticeView& v) { v.SetHomeOrientation(); }},
    {"edge", [](CLatticeView& v) { v.SetEdgeOrientation(); }},
    {"vertex", [](CLatticeView& v) { v.SetVertexOrientation(); }},
    {"vertex forward", [](CLatticeView& v) { v.SetVertexForwardOrientation(); }},
};

class HiddenPartsTest : public ViewTest {
protected:
    void SetUp() override {
        SetRequestedRenderer(RendererKind::Fast);
        ViewTest::SetUp();
        Show(480, 360);
        m_fast = dynamic_cast<CImpostorRenderer*>(m_view->Renderer());
        if (!m_fast)
            GTEST_SKIP() << "no GLSL 1.20: the fast renderer is not in use";
    }
    void TearDown() override {
        ViewTest::TearDown();
        SetRequestedRenderer(RendererKind::Fast);
    }
    CImpostorRenderer* m_fast = nullptr;
};

// The cut quads and rods interpolate their rays a little differently, which
// moves the shading of a pixel by a level now and then, and can move a pixel of
// an outline; a part left out wrongly shows as a patch of pixels far apart.
TEST_F(HiddenPartsTest, LeavingOutWhatIsHiddenChangesNoPixel) {
    m_view->m_multipleCells = 1;
    for (bool largeAtoms : {true, false}) {
        // Small atoms leave most of each rod in sight, and its cuts at the atoms.
        m_view->m_largeAtoms = largeAtoms;
        Load(*m_view, kSodiumChloride);
        // Drawn whole, a rod's stretch deep inside an atom would fade its
        // outline out past the atom's at a smoothed step, which the cut
        // rightly leaves out: the rods in sight are compared at the hard step.
        const std::vector<int> qualities =
            largeAtoms ? std::vector<int>{1, 5, 10} : std::vector<int>{1};
        for (int quality : qualities) {
            m_view->m_quality = quality;
            for (const Orientation& o : kOrientations) {
                o.set(*m_view);
                m_fast->SetLeaveOutHidden(false);
                const QImage whole = Frame();
                m_fast->SetLeaveOutHidden(true);
                const QImage cut = Frame();
                const int differing = pixels::CountDiffering(whole, cut, 0);
                const int farApart = pixels::CountDiffering(whole, cut, 16);
                std::printf("%s atoms, quality %d, %s: %d spheres left out, %.0f%% of the quads' "
                            "area and %.0f%% of the rods kept, %d pixels differ, %d by more "
                            "than 16 levels\n",
                            largeAtoms ? "large" : "small", quality, o.name,
                            m_fast->SpheresLeftOut(), 100 * m_fast->QuadAreaKept(),
                            100 * m_fast->RodLengthKept(), differing, farApart);
                EXPECT_LE(farApart, 2) << quality << ", " << o.name;
                EXPECT_LE(differing, 200) << quality << ", " << o.name;
            }
        }
    }
}

// At the benchmark's size, where a sphere spans many tiles.
TEST_F(HiddenPartsTest, TheBlockLosesItsInnerAtomsAndMuchOfTheSecondLayer) {
    Show(800, 600);
    m_view->m_multipleCells = 1;
    Load(*m_view, kSodiumChloride);
    Frame();
    EXPECT_EQ(m_fast->SpheresDrawn(), 63 + 62);
    EXPECT_GE(m_fast->SpheresLeftOut(), 20);
    EXPECT_LT(m_fast->QuadAreaKept(), 0.65);
    EXPECT_LT(m_fast->RodLengthKept(), 0.2); // the rods run inside the large atoms

    // One cell seen from its corner hides nothing whole.
    m_view->m_multipleCells = 0;
    Load(*m_view, kPrimitiveCubic);
    Frame();
    EXPECT_EQ(m_fast->SpheresLeftOut(), 0);
}

} // namespace
