// The reading overlays as drawn: each changes the frame only where it is
// computed to lie (the legend in its box with its swatches' colours, the axes
// along their directions, the labels on the atoms seen), and each grows with
// a picture drawn larger than the view.
#include "AtomLabelOverlay.h"
#include "Catalogue.h"
#include "CellAxesOverlay.h"
#include "LegendOverlay.h"
#include "PictureRender.h"
#include "PixelCount.h"
#include "ViewFixture.h"

#include <QOpenGLWindow>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

void LoadEntry(CLatticeView& view, const char* entry) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::strcmp(row.entry, entry) == 0)
            view.SetLattice(row.name, row.formula, row.latticeLabel, row.siteLabel, row.mineral,
                            row.structure, row.imageFile, row.caption, row.system, row.centering,
                            row.siteType, row.siteFill, row.latticeRadius, row.siteRadius, row.a,
                            row.b, row.c, row.alpha, row.beta, row.gamma);
    view.SetHomeOrientation();
}

// The pixels where two frames of one size differ at all.
std::vector<QPoint> Differing(const QImage& a, const QImage& b) {
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (pixels::ChannelDistance(a.pixelColor(x, y), b.pixelColor(x, y)) > 2)
                points.emplace_back(x, y);
    return points;
}

QRect BoundsOf(const std::vector<QPoint>& points) {
    QRect box;
    for (const QPoint& p : points)
        box |= QRect(p, QSize(1, 1));
    return box;
}

class OverlayDrawingTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Show(320, 240);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_view->HasContext(); }));
    }
    // The frame without the overlay and with it.
    std::pair<QImage, QImage> OffAndOn(int CLatticeView::*option) {
        (*m_view).*option = 0;
        const QImage off = Frame();
        (*m_view).*option = 1;
        return {off, Frame()};
    }
};

} // namespace

// In its box at the top left, with a swatch in each row's colour, in the
// scheme in use.
TEST_F(OverlayDrawingTest, LegendLiesInItsBoxWithTheSwatchesColours) {
    m_view->m_showHighlight = 1;
    LoadEntry(*m_view, "LoadSodiumChloride");
    for (const int scheme : {0, 3}) {
        SCOPED_TRACE(scheme);
        ApplyColorScheme(m_view->m_materials, scheme);
        const auto [off, on] = OffAndOn(&CLatticeView::m_showLegend);
        const std::vector<LegendEntry> entries = LegendEntries(m_view->CurrentFrame());
        ASSERT_EQ(entries.size(), 3u);
        const QRect box = LegendRect(entries, m_view->devicePixelRatioF());
        EXPECT_LE(box.left(), 10);
        EXPECT_LE(box.top(), 10);
        const std::vector<QPoint> changed = Differing(off, on);
        ASSERT_GT(changed.size(), 200u);
        EXPECT_TRUE(box.contains(BoundsOf(changed))) << "the legend spills out of its box";
        const QImage inBox = on.copy(box);
        for (const LegendEntry& entry : entries)
            EXPECT_GT(CountColour(inBox, entry.colour, 3), 10) << entry.text.toStdString();
    }
}

// Each arrow is drawn from the common tail along its computed direction, in
// its rods' colour, and nothing of the triad lies outside its corner.
TEST_F(OverlayDrawingTest, AxesAreDrawnAlongTheirComputedDirections) {
    LoadEntry(*m_view, "LoadPrimitiveTriclinic");
    m_view->m_showRods = 0;
    for (const double turn : {0.0, 50.0, 120.0}) {
        SCOPED_TRACE(turn);
        m_view->m_spinAngles[1] = turn;
        const auto [off, on] = OffAndOn(&CLatticeView::m_showCellAxes);
        const auto arrows =
            CellAxisArrows(m_view->m_lattice, m_view->CurrentFrame().camera.modelView);
        ASSERT_TRUE(arrows);
        const TriadPlace place = PlaceTriad(on.height(), 1.0);
        const std::vector<QPoint> changed = Differing(off, on);
        ASSERT_GT(changed.size(), 100u);
        const double reach = place.length + 25; // the labels beyond the tips
        for (const QPoint& p : changed)
            ASSERT_LT(std::hypot(p.x() - place.origin.x(), p.y() - place.origin.y()), reach)
                << p.x() << ", " << p.y();
        const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(axis);
            const TriadArrow& arrow = (*arrows)[axis];
            const double seen = std::hypot(arrow.x, arrow.y);
            if (seen < 0.3)
                continue; // nearly end on: too short to point anywhere
            double sx = 0, sy = 0;
            int count = 0;
            for (const QPoint& p : changed)
                if (pixels::Near(on.pixelColor(p), colours[axis], 40)) {
                    sx += p.x() - place.origin.x();
                    sy += p.y() - place.origin.y();
                    ++count;
                }
            ASSERT_GT(count, 10);
            const double drawn = std::atan2(-sy, sx) * 180 / kPi;
            const double computed = std::atan2(arrow.y, arrow.x) * 180 / kPi;
            EXPECT_NEAR(std::remainder(drawn - computed, 360.0), 0, 6);
        }
    }
}

// A label on every atom seen and nowhere else: the atoms behind others get none.
TEST_F(OverlayDrawingTest, LabelsAreDrawnOnTheAtomsSeenAlone) {
    LoadEntry(*m_view, "LoadSodiumChloride");
    const auto [off, on] = OffAndOn(&CLatticeView::m_showAtomLabels);
    const std::vector<AtomLabel> labels = VisibleAtomLabels(m_view->CurrentFrame());
    const std::size_t atoms =
        m_view->m_lattice.m_latticeAtoms.GetCount() + m_view->m_lattice.m_siteAtoms.GetCount();
    ASSERT_GT(labels.size(), 4u);
    ASSERT_LT(labels.size(), atoms) << "some atoms are hidden at this orientation";
    std::vector<QRect> boxes;
    for (const AtomLabel& label : labels)
        boxes.emplace_back(int(label.at.x()) - 11, on.height() - int(label.at.y()) - 9, 23, 19);
    std::vector<int> inBox(boxes.size(), 0);
    for (const QPoint& p : Differing(off, on)) {
        bool onALabel = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].contains(p)) {
                onALabel = true;
                ++inBox[i];
            }
        EXPECT_TRUE(onALabel) << p.x() << ", " << p.y();
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_GT(inBox[i], 8) << labels[i].text.toStdString() << " at " << labels[i].at.x() << ", "
                               << labels[i].at.y();
}

namespace {

struct PictureCase {
    const char* what;
    int CLatticeView::*option;
    const char* entry;
};

const PictureCase kPictureCases[] = {
    {"legend", &CLatticeView::m_showLegend, "LoadSodiumChloride"},
    {"axes", &CLatticeView::m_showCellAxes, "LoadPrimitiveTriclinic"},
    {"labels", &CLatticeView::m_showAtomLabels, "LoadSodiumChloride"},
};

} // namespace

// A picture twice as large holds each overlay twice as large, in the same place.
TEST_F(OverlayDrawingTest, PicturesHoldEachOverlayAtTheirScale) {
    m_view->resize(200, 150);
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.what);
        LoadEntry(*m_view, c.entry);
        QRect boxes[2];
        for (int i = 0; i < 2; ++i) {
            PictureRequest request;
            request.pixels = QSize(400, 300) * (i + 1);
            (*m_view).*c.option = 0;
            const QImage off = RenderPicture(*m_view, request).image;
            (*m_view).*c.option = 1;
            const QImage on = RenderPicture(*m_view, request).image;
            (*m_view).*c.option = 0;
            ASSERT_EQ(on.size(), request.pixels);
            boxes[i] = BoundsOf(Differing(off.convertToFormat(QImage::Format_RGB32),
                                          on.convertToFormat(QImage::Format_RGB32)));
            ASSERT_GT(boxes[i].width(), 10);
        }
        auto near = [](int big, int small) {
            return std::abs(big - 2 * small) <= std::max(4.0, 0.06 * big);
        };
        const QRect &one = boxes[0], &two = boxes[1];
        EXPECT_TRUE(near(two.left(), one.left()) && near(two.top(), one.top()) &&
                    near(two.width(), one.width()) && near(two.height(), one.height()))
            << one.x() << "," << one.y() << " " << one.width() << "x" << one.height() << " and "
            << two.x() << "," << two.y() << " " << two.width() << "x" << two.height();
    }
}

// On a scaled screen (its own ctest entry, run alone: it grabs the screen) the
// window's painter starts in logical pixels; the overlays still lie on the
// atoms and in the corners as in a grab of the view, which counts device ones.
TEST(ContextDpr, OverlaysOnScreenLieWhereTheGrabHasThem) {
    CLatticeView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const double ratio = view.devicePixelRatioF();
    if (ratio == 1)
        GTEST_SKIP() << "the screen does not scale; run with QT_SCALE_FACTOR=2";
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.HasContext(); }));
    LoadEntry(view, "LoadSodiumChloride");
    view.m_showCellAxes = view.m_showAtomLabels = 1;
    int swaps = 0;
    QObject::connect(view.Surface(), &QOpenGLWindow::frameSwapped, [&] { ++swaps; });
    view.Redraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return swaps > 0; }));
    QTest::qWait(100);
    const QPoint at = view.mapToGlobal(QPoint(0, 0));
    const QImage screen = view.screen()
                              ->grabWindow(0, at.x(), at.y(), view.width(), view.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage grab = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), grab.size());
    EXPECT_LT(pixels::CountDiffering(screen, grab, 32), grab.width() * grab.height() / 200);
}
