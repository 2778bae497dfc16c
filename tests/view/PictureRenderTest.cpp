// Pictures drawn off screen at a size of their own: the size asked for, the
// background left out when asked, the resolution written into the file, edges as
// sharp at four times the size as at one (not an enlarged small picture), lines
// and rods as wide for their size, and the view's framing at another aspect.
#include "PictureRender.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <QBuffer>
#include <QTest>

#include <cmath>

namespace {

// Horizontal neighbours more than `jump` apart in some channel: sharp edges.
int SharpSteps(const QImage& image, int jump) {
    int steps = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            steps += pixels::ChannelDistance(image.pixel(x, y), image.pixel(x - 1, y)) > jump;
    return steps;
}

// The resolution of a PNG file's pHYs chunk, in pixels per metre (0 when there is none).
quint32 PhysPerMetre(const QByteArray& png) {
    const int at = png.indexOf("pHYs");
    if (at < 0 || at + 13 > png.size())
        return 0;
    auto byte = [&](int i) { return quint32(quint8(png[at + 4 + i])); };
    const quint32 x = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return png[at + 12] == 1 ? x : 0; // unit 1: the metre
}

class PictureRenderTest : public ViewTest, public testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        SetRequestedRenderer(GetParam());
        ViewTest::SetUp();
        m_view->m_quality = 5;
        Show(200, 150);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->HasContext(); }));
    }
    void TearDown() override {
        ViewTest::TearDown();
        SetRequestedRenderer(RendererKind::Fast);
    }
    QImage Picture(QSize pixels, bool transparent = false) {
        PictureRequest request;
        request.pixels = pixels;
        request.transparent = transparent;
        const PictureResult result = RenderPicture(*m_view, request);
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        return result.image;
    }
};

} // namespace

TEST_P(PictureRenderTest, HasItsSizeAndLeavesTheBackgroundOutWhenAsked) {
    Load(*m_view, kSodiumChloride);
    const QImage opaque = Picture({640, 360});
    ASSERT_EQ(opaque.size(), QSize(640, 360));
    EXPECT_TRUE(pixels::Near(opaque.pixel(0, 0), kBackground, 2));
    EXPECT_GT(CountNonBackground(opaque), 640 * 360 / 10);

    const QImage clear = Picture({640, 360}, true);
    ASSERT_EQ(clear.size(), QSize(640, 360));
    ASSERT_TRUE(clear.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 359), QPoint(639, 359)})
        EXPECT_EQ(qAlpha(clear.pixel(corner)), 0) << corner.x() << ", " << corner.y();
    EXPECT_EQ(qAlpha(clear.pixel(320, 180)), 255) << "the scene's middle is opaque";
}

TEST_P(PictureRenderTest, WritesItsResolutionIntoThePng) {
    Load(*m_view, kPrimitiveCubic);
    for (const int dpi : {72, 150, 300, 600}) {
        PictureRequest request;
        request.pixels = {100, 80};
        request.dotsPerInch = dpi;
        const QImage image = RenderPicture(*m_view, request).image;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        EXPECT_EQ(PhysPerMetre(png), quint32(std::lround(dpi / 0.0254))) << dpi << " dpi";
    }
}

// Four times the size is drawn at that size: made small again it is the
// picture at one times, and its edges are as sharp as there.
TEST_P(PictureRenderTest, FourTimesTheSizeIsDrawnNotEnlarged) {
    Load(*m_view, kPrimitiveCubic);
    const QImage one = Picture({200, 150});
    const QImage four = Picture({800, 600});
    const QImage shrunk = four.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(pixels::CountDiffering(shrunk, one, 48), 200 * 150 / 50)
        << "the same picture, framed alike";
    const QImage enlarged = one.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(SharpSteps(four, 60), 2 * SharpSteps(enlarged, 60));
}

// Twice the size: rods and site lines twice as wide and long, four times the pixels.
TEST_P(PictureRenderTest, RodsAndLinesKeepTheirWidthForTheSize) {
    m_view->m_showAxes = m_view->m_showEdges = 1;
    m_view->m_closePacked = 1;
    Load(*m_view, kClosePackedHexagonal);
    const QImage one = Picture({400, 300});
    const QImage two = Picture({800, 600});
    const struct {
        const char* what;
        QColor colour;
        int tolerance;
    } parts[] = {{"site axes", QColor(0, 255, 255), 40}, {"site edges", QColor(255, 255, 0), 40}};
    for (const auto& part : parts) {
        const int a = CountColour(one, part.colour, part.tolerance);
        const int b = CountColour(two, part.colour, part.tolerance);
        ASSERT_GT(a, 20) << part.what;
        EXPECT_NEAR(double(b) / a, 4.0, 1.0) << part.what << ": " << a << " and " << b;
    }
    const int rodsOne = CountHue(one, QColor(0, 0, 255)),
              rodsTwo = CountHue(two, QColor(0, 0, 255));
    ASSERT_GT(rodsOne, 20);
    EXPECT_NEAR(double(rodsTwo) / rodsOne, 4.0, 1.0) << rodsOne << " and " << rodsTwo;
}

// At another aspect nothing the view shows is cut: a tall picture is as wide
// as the view and higher, a wide one as high and wider.
TEST_P(PictureRenderTest, KeepsTheViewsFramingAtAnotherAspect) {
    Load(*m_view, kSodiumChloride);
    const QRect inView = SceneBounds(Picture({200, 150}));
    const QRect tall = SceneBounds(Picture({150, 300}));
    const QRect wide = SceneBounds(Picture({400, 150}));
    EXPECT_NEAR(double(tall.width()) / 150, double(inView.width()) / 200, 0.03);
    EXPECT_NEAR(double(wide.height()) / 150, double(inView.height()) / 150, 0.03);
    for (const QRect& r : {tall, wide}) {
        EXPECT_GT(r.left(), 0);
        EXPECT_GT(r.top(), 0);
    }
    EXPECT_LT(tall.right(), 149);
    EXPECT_LT(wide.bottom(), 149);
}

TEST_P(PictureRenderTest, RefusesASizeOutOfRangeWithAMessage) {
    Load(*m_view, kPrimitiveCubic);
    for (const QSize size : {QSize(0, 100), QSize(100, -1), QSize(8193, 10), QSize(10, 9000)}) {
        PictureRequest request;
        request.pixels = size;
        const PictureResult result = RenderPicture(*m_view, request);
        EXPECT_TRUE(result.image.isNull());
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("A picture is from 1 to 8192 pixels")))
            << result.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PictureRenderTest,
                         testing::Values(RendererKind::Fast, RendererKind::Classic),
                         [](const testing::TestParamInfo<RendererKind>& row) {
                             return row.param == RendererKind::Fast ? "Fast" : "Classic";
                         });
