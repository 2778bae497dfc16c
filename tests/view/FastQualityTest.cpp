// What the quality setting does in the fast renderer: from step 2 on the
// outlines fade over a filter that widens with every step, first only where
// they meet the background and from step 6 everywhere. Each step draws the
// largest scene smoother than the one below, only the pixels at the outlines
// change, and the scene keeps its bounds.
#include "ImpostorRenderer.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <cstdio>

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

// How sharp the picture's edges are: the squares of the steps between
// neighbouring pixels, summed. A hard outline is one large step; faded over
// more pixels it is several smaller ones, whose squares add up to less.
double EdgeEnergy(const QImage& image) {
    double energy = 0;
    for (int y = 1; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x) {
            const double across = pixels::ChannelDistance(image.pixel(x, y), image.pixel(x - 1, y));
            const double down = pixels::ChannelDistance(image.pixel(x, y), image.pixel(x, y - 1));
            energy += across * across + down * down;
        }
    return energy;
}

// Faded outlines reach as far as their filter is wide, and faintly: the bounds
// of the scene may grow by two pixels, no more.
void ExpectSameBounds(const QImage& smooth, const QImage& sharp, const char* what) {
    const QRect a = SceneBounds(smooth), b = SceneBounds(sharp);
    EXPECT_NEAR(a.left(), b.left(), 2) << what;
    EXPECT_NEAR(a.right(), b.right(), 2) << what;
    EXPECT_NEAR(a.top(), b.top(), 2) << what;
    EXPECT_NEAR(a.bottom(), b.bottom(), 2) << what;
}

// Pixels of the scene in the first frame that are background in the second.
int LostPixels(const QImage& first, const QImage& second) {
    int lost = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            lost += !pixels::Near(first.pixel(x, y), kBackground, 2) &&
                    pixels::Near(second.pixel(x, y), kBackground, 2);
    return lost;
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

TEST_F(FastQualityTest, EachStepDrawsTheLargestSceneSmootherThanTheOneBelow) {
    m_view->m_multipleCells = 1;
    Load(*m_view, kSodiumChloride);
    const QImage hard = FrameAt(1);
    EXPECT_EQ(m_view->FrameSamples(), 0);
    QImage below = hard;
    double belowEnergy = EdgeEnergy(hard);
    for (int quality = 2; quality <= 10; ++quality) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        const QImage frame = FrameAt(quality);
        const double energy = EdgeEnergy(frame);
        const int fromBelow = pixels::CountDiffering(frame, below, 2);
        std::printf("quality %d: %d pixels differ from the step below, edge energy %.4g\n", quality,
                    fromBelow, energy);
        EXPECT_GT(fromBelow, 50) << "each step should change the picture";
        EXPECT_LT(energy, belowEnergy * 0.995) << "each step should be smoother";

        int changed = 0, changedInside = 0;
        for (int y = 0; y < hard.height(); ++y)
            for (int x = 0; x < hard.width(); ++x)
                if (pixels::ChannelDistance(hard.pixel(x, y), frame.pixel(x, y)) > 8) {
                    ++changed;
                    changedInside += !NearEdge(hard, x, y);
                }
        EXPECT_LT(changedInside, changed / 50 + 1) << "only the outlines should change";
        ExpectSameBounds(frame, hard, "the block");
        below = frame;
        belowEnergy = energy;
    }
}

// The smoothed steps keep the whole picture, also when part of the scene lies
// outside the window or behind the eye, and after the window changed size:
// no pixel of the scene turns into background.
TEST_F(FastQualityTest, SmoothedStepsKeepTheWholePicture) {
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
        const QImage sharp = FrameAt(1);
        EXPECT_GT(CountNonBackground(sharp), 1000) << c.what;
        for (const int quality : {5, 10}) {
            SCOPED_TRACE(testing::Message() << c.what << ", quality " << quality);
            const QImage smooth = FrameAt(quality);
            ExpectSameBounds(smooth, sharp, c.what);
            EXPECT_EQ(LostPixels(sharp, smooth), 0);
        }
    }
}

} // namespace
