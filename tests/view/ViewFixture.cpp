/*
 * Loads sample structures into a CLatticeView, puts the view on screen and measures the frames it
 * draws. A test derived from ViewTest gets a fresh view from SetUp, fills it with Load, calls Show
 * and then reads pixels through Frame. The counting functions work on that image alone, either by
 * closeness to a colour or by which channels dominate.
 */
#include "ViewFixture.h"

#include "PixelCount.h"

#include <QTest>

#include <algorithm>

const TestStructure kPrimitiveCubic = {"Primitive cubic", 1, 1, 0, 0, 0.25, 0, 1, 1, 1, 90, 90, 90};
// Four lattice radii span the face diagonal of the unit cube, 4 * 0.35355 = 1.41421, and the site
// radius is half the edge less one of them, 0.5 - 0.35355 = 0.14645.
const TestStructure kClosePackedCubic = {
    "Close-packed cubic", 1, 4, 3, 1, 0.3535533905932738, 0.1464466094067262, 1, 1, 1, 90, 90, 90};
// clang-format off
const TestStructure kClosePackedHexagonal = {
    "Close-packed hexagonal", 4, 2, 3, 1, 0.3535533905932738, 0.1464466094067262,
    1, 1, 1.25, 90, 90, 120};
// clang-format on
const TestStructure kSodiumChloride = {
    "Sodium chloride", 1, 4, 2, 4, 1.81, 0.97, 5.6278, 5.6278, 5.6278, 90, 90, 90};

void Load(CLatticeView& view, const TestStructure& s) {
    // Widens char by char, which is right for ASCII names only.
    const std::wstring name(s.name, s.name + std::char_traits<char>::length(s.name));
    view.SetLattice(name.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    s.system, s.centering, s.siteType, s.siteFill, s.latticeRadius, s.siteRadius,
                    s.a, s.b, s.c, s.alpha, s.beta, s.gamma);
}

void ViewTest::SetUp() {
    m_view = std::make_unique<CLatticeView>();
    m_view->m_quality = 1;
    m_view->m_showLegend = 0; // the scene alone: the overlays' own tests switch them on
}

void ViewTest::TearDown() {
    m_view.reset();
}

void ViewTest::Show(int width, int height) {
    m_view->resize(width, height);
    m_view->show();
    // A failed ASSERT leaves Show but not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    // The view draws into a window of its own, exposed a moment after its parent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->HasContext(); }));
}

QImage ViewTest::Frame() {
    return m_view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

int CountColour(const QImage& image, QColor c, int tolerance) {
    return pixels::Count(image, [&](QColor p) { return pixels::Near(p, c, tolerance); });
}

namespace {
// Which channels stand out: bit 0 red, 1 green, 2 blue; 7 for white-ish, 0 for dark or grey.
int HueClass(QColor p) {
    const int hi = std::max({p.red(), p.green(), p.blue()});
    const int lo = std::min({p.red(), p.green(), p.blue()});
    if (hi < 40)
        return 0;
    if (hi - lo < 30)
        return hi > 200 ? 7 : 0;
    // The threshold follows the brightest channel, so shading keeps the class: (200, 130, 90) and
    // (100, 65, 45) both give 3. A pale colour with all three channels above it gives 7.
    int cls = 0;
    if (p.red() > hi * 0.6)
        cls |= 1;
    if (p.green() > hi * 0.6)
        cls |= 2;
    if (p.blue() > hi * 0.6)
        cls |= 4;
    return cls;
}
} // namespace

int CountHue(const QImage& image, QColor c) {
    // A dark or grey c has class 0, which the grey background shares.
    const int wanted = HueClass(c);
    return pixels::Count(image, [&](QColor p) { return HueClass(p) == wanted; });
}

int CountNonBackground(const QImage& image) {
    return image.width() * image.height() - CountColour(image, kBackground, 2);
}

QRect SceneBounds(const QImage& image) {
    return pixels::Bounds(image, [](QColor p) { return !pixels::Near(p, kBackground, 2); });
}
