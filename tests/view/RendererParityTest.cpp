// The fast renderer draws the picture of the classic one: each kind of scene is
// drawn by both in one run and compared pixel by pixel.
#include "ImpostorRenderer.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>

namespace {

struct ParityScene {
    const char* name;
    std::function<void(CLatticeView&)> setUp;
};

void PrintTo(const ParityScene& scene, std::ostream* out) {
    *out << scene.name;
}

void ClosePacked(CLatticeView& view, const TestStructure& s, std::vector<int> shown,
                 std::vector<int> layer) {
    Load(view, s);
    view.m_closePacked = 1;
    std::copy(shown.begin(), shown.end(), view.m_planeShown);
    std::copy(layer.begin(), layer.end(), view.m_planeLayer);
    view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
}

const ParityScene kScenes[] = {
    {"PrimitiveCubicCell", [](CLatticeView& v) { Load(v, kPrimitiveCubic); }},
    {"SodiumChlorideBlockWithRods",
     [](CLatticeView& v) {
         v.m_multipleCells = 1;
         Load(v, kSodiumChloride);
     }},
    // Small atoms leave the rods and their joins with the spheres in sight.
    {"SmallAtomsBlockRods",
     [](CLatticeView& v) {
         v.m_largeAtoms = 0;
         v.m_multipleCells = 1;
         Load(v, kPrimitiveCubic);
     }},
    // Seen straight along an edge, the rods of that edge point at the viewer.
    {"RodsEndOn",
     [](CLatticeView& v) {
         v.m_largeAtoms = 0;
         Load(v, kPrimitiveCubic);
         v.SetEdgeOrientation();
     }},
    {"PlanesOneToFour",
     [](CLatticeView& v) {
         v.m_showRods = 0;
         ClosePacked(v, kClosePackedCubic, {1, 1, 1, 1}, {2, 3, 2, 3});
     }},
    {"TwoPlanesShareAnAtom",
     [](CLatticeView& v) {
         ClosePacked(v, kClosePackedCubic, {1, 1, 0, 0}, {2, 1, 1, 1});
     }},
    {"SiteAtomsAndLines",
     [](CLatticeView& v) {
         v.m_showAxes = v.m_showEdges = 1;
         v.m_largeAtoms = 0;
         ClosePacked(v, kClosePackedHexagonal, {0, 0, 0, 0}, {1, 1, 1, 1});
     }},
    {"HighlightScheme1",
     [](CLatticeView& v) {
         v.m_showHighlight = 1;
         ApplyColorScheme(v.m_materials, 1);
         Load(v, kPrimitiveCubic);
     }},
    {"Schemes2And3Block",
     [](CLatticeView& v) {
         ApplyColorScheme(v.m_materials, 2);
         v.m_multipleCells = 1;
         Load(v, kSodiumChloride);
     }},
    {"Scheme3",
     [](CLatticeView& v) {
         ApplyColorScheme(v.m_materials, 3);
         Load(v, kSodiumChloride);
     }},
    {"Scheme4",
     [](CLatticeView& v) {
         ApplyColorScheme(v.m_materials, 4);
         Load(v, kSodiumChloride);
     }},
    {"Scheme5",
     [](CLatticeView& v) {
         ApplyColorScheme(v.m_materials, 5);
         Load(v, kSodiumChloride);
     }},
    // The translucent plane over the block, its lattice and site atoms in its colour.
    {"MillerPlaneBlock",
     [](CLatticeView& v) {
         v.m_multipleCells = 1;
         Load(v, kSodiumChloride);
         v.SetMillerIndices({1, 1, 1});
         v.NextMillerLayer();
         v.NextMillerLayer();
         v.ShowMillerPlane(true);
     }},
    // Over a close-packed plane, whose atoms on the Miller layer take the Miller colour.
    {"MillerPlaneOverClosePackedPlane",
     [](CLatticeView& v) {
         ClosePacked(v, kClosePackedHexagonal, {1, 0, 0, 0}, {2, 1, 1, 1});
         v.SetMillerIndices({1, 0, 1});
         v.NextMillerLayer();
         v.ShowMillerPlane(true);
     }},
};

class RendererParityTest : public testing::TestWithParam<ParityScene> {};

// The classic renderer at the default quality, the fast one at its first step,
// whose outlines are hard as the classic renderer's are: its higher steps only
// fade them (FastQualityTest).
std::unique_ptr<CLatticeView> ShownView(RendererKind kind) {
    SetRequestedRenderer(kind);
    auto view = std::make_unique<CLatticeView>();
    view->m_quality = kind == RendererKind::Fast ? 1 : 5;
    view->resize(320, 240);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

TEST_P(RendererParityTest, FastMatchesClassic) {
    auto fast = ShownView(RendererKind::Fast);
    auto classic = ShownView(RendererKind::Classic);
    SetRequestedRenderer(RendererKind::Fast);
    ASSERT_NE(dynamic_cast<CImpostorRenderer*>(fast->Renderer()), nullptr);
    ASSERT_EQ(dynamic_cast<CImpostorRenderer*>(classic->Renderer()), nullptr);
    GetParam().setUp(*fast);
    GetParam().setUp(*classic);
    const QImage a = fast->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QImage b = classic->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    const int differing = pixels::CountDiffering(a, b, 16);
    const int drawn = pixels::Count(b, [](QColor q) { return q != kBackground; });
    const double share = double(differing) / (a.width() * a.height());
    EXPECT_GT(drawn, 1000) << "the scene should cover part of the frame";
    std::printf("%s: %d pixels (%.3f%%) differ by more than 16 levels\n", GetParam().name,
                differing, share * 100);
    // Both pictures are kept when the test fails, and always when asked for
    // (ORBILITE_PARITY_DIR), to be looked at side by side.
    const QString keep = qEnvironmentVariable("ORBILITE_PARITY_DIR");
    if (share > 0.01 || !keep.isEmpty()) {
        const QDir dir(keep.isEmpty() ? QDir::tempPath() : keep);
        a.save(dir.filePath(QStringLiteral("parity-%1-fast.png").arg(GetParam().name)));
        b.save(dir.filePath(QStringLiteral("parity-%1-classic.png").arg(GetParam().name)));
    }
    EXPECT_LE(share, 0.01) << differing << " pixels differ by more than 16 levels";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RendererParityTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<ParityScene>& row) {
                             return std::string(row.param.name);
                         });

TEST(RendererChoiceTest, FastByDefaultAndClassicOnRequest) {
    RendererKind kind = RendererKind::Classic;
    EXPECT_TRUE(ParseRendererName(QStringLiteral("fast"), kind));
    EXPECT_EQ(kind, RendererKind::Fast);
    EXPECT_TRUE(ParseRendererName(QStringLiteral("classic"), kind));
    EXPECT_EQ(kind, RendererKind::Classic);
    EXPECT_FALSE(ParseRendererName(QStringLiteral("quick"), kind));
    EXPECT_EQ(kind, RendererKind::Classic);
}

// Coincident spheres of neighbouring cells are drawn once, and the sphere buffer is
// uploaded again only when the scene changes.
TEST(ImpostorRendererTest, DrawsEachDistinctSphereOnceAndUploadsOnChange) {
    auto view = ShownView(RendererKind::Fast);
    auto* fast = dynamic_cast<CImpostorRenderer*>(view->Renderer());
    ASSERT_NE(fast, nullptr);
    view->m_multipleCells = 1;
    Load(*view, kSodiumChloride);
    view->grabFramebuffer();
    EXPECT_EQ(fast->SpheresDrawn(), 63 + 62); // distinct lattice points and holes of the block
    const int uploads = fast->Uploads();
    view->grabFramebuffer();
    view->m_spinAngles[1] = 30; // turning changes nothing in the buffer
    view->grabFramebuffer();
    EXPECT_EQ(fast->Uploads(), uploads);
    view->m_largeAtoms = 0;
    view->grabFramebuffer();
    EXPECT_EQ(fast->Uploads(), uploads + 1);
}

} // namespace
