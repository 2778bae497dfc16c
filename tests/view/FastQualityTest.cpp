// What the quality setting does in the fast renderer: from step 6 on the frame is
// multisampled, which changes only the pixels at the outlines, and the resolve
// of the scene's part of the window loses nothing of the picture.
#include "ImpostorRenderer.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

namespace {

// Whether a pixel lies within two pixels of a colour edge of the image.
bool NearEdge(const QImage& image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u < 1 || v < 1 || u >= image.width() || v >= image.height())
                continue;
            if (pixels::ChannelDistance(image.pixel(u, v), image.pixel(u - 1, v)) > 32 ||
                pixels::ChannelDistance(image.pixel(u, v), image.pixel(u, v - 1)) > 32)
                return true;
        }
    return false;
}

// Smoothed outlines reach half a pixel further, and faintly: the bounds of the
// scene may grow by a pixel or two, no more.
void ExpectSameBounds(const QImage& smooth, const QImage& sharp, const char* what) {
    const QRect a = SceneBounds(smooth), b = SceneBounds(sharp);
    EXPECT_NEAR(a.left(), b.left(), 2) << what;
    EXPECT_NEAR(a.right(), b.right(), 2) << what;
    EXPECT_NEAR(a.top(), b.top(), 2) << what;
    EXPECT_NEAR(a.bottom(), b.bottom(), 2) << what;
}

class FastQualityTest : public ViewTest {
protected:
    void SetUp() override {
        SetRequestedRenderer(RendererKind::Fast);
        ViewTest::SetUp();
        Show(320, 240);
        if (!dynamic_cast<CImpostorRenderer*>(m_view->Renderer()))
            GTEST_SKIP() << "no GLSL 1.20: the fast renderer is not in use";
    }
    void TearDown() override {
        ViewTest::TearDown();
        SetRequestedRenderer(RendererKind::Fast);
    }
    QImage FrameAt(int quality) {
        m_view->m_quality = quality;
        return Frame();
    }
};

TEST_F(FastQualityTest, HigherStepsMultisampleAndSmoothOnlyTheOutlines) {
    m_view->m_multipleCells = 1;
    Load(*m_view, kSodiumChloride);
    const QImage sharp = FrameAt(5);
    EXPECT_EQ(m_view->FrameSamples(), 0);
    const QImage smooth = FrameAt(10);
    EXPECT_GE(m_view->FrameSamples(), 4);
    FrameAt(6);
    EXPECT_GE(m_view->FrameSamples(), 2);

    int changed = 0, changedInside = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            if (pixels::ChannelDistance(sharp.pixel(x, y), smooth.pixel(x, y)) > 8) {
                ++changed;
                changedInside += !NearEdge(sharp, x, y);
            }
    EXPECT_GT(changed, 200) << "the outlines should be smoothed";
    EXPECT_LT(changedInside, changed / 50) << "only the outlines should change";
    ExpectSameBounds(smooth, sharp, "the block");
}

// The resolve covers what the scene covers, also when part of it lies outside
// the window or behind the eye, and after the window changed size.
TEST_F(FastQualityTest, ResolvedPartHoldsTheWholePicture) {
    Load(*m_view, kClosePackedCubic);
    const struct {
        const char* what;
        float distance;
        int width, height;
    } cases[] = {
        {"home", -10, 320, 240},
        {"zoomed past the window's edges", -4, 320, 240},
        {"zoomed through the near plane", -1.2f, 320, 240},
        {"wide window", -10, 480, 120},
    };
    for (const auto& c : cases) {
        m_view->resize(c.width, c.height);
        m_view->m_distance = c.distance;
        const QImage sharp = FrameAt(5);
        const QImage smooth = FrameAt(10);
        ExpectSameBounds(smooth, sharp, c.what);
        EXPECT_NEAR(CountNonBackground(smooth), CountNonBackground(sharp),
                    CountNonBackground(sharp) / 20 + 50)
            << c.what;
    }
}

} // namespace
