// Picking atoms in the view: the atom under the point, as drawn (the large or
// small radii, one cell or the block); up to three, a fourth starting again; a
// click on no atom or a new structure clearing them; the picks kept through the
// block and the sites while their atoms are still there; and the marks over
// the frame, in grabs and in pictures alike.
#include "AtomsOnScreen.h"
#include "PictureRender.h"
#include "PixelCount.h"
#include "ViewFixture.h"

#include <QDir>
#include <QtMath>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr AtomRef::List L = AtomRef::Lattice;
constexpr AtomRef::List S = AtomRef::Site;

class PickingTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Show(400, 300);
        m_view->SetMeasurementHook([this](const QString& text) { m_told.push_back(text); });
    }
    // The structure at Home, drawn once so that the view has its camera.
    void Start(const TestStructure& s, int multiple = 0) {
        if (m_view->m_multipleCells != multiple)
            m_view->ToggleMultipleCells();
        Load(*m_view, s);
        m_view->SetHomeOrientation();
        Frame();
        m_told.clear();
    }
    AtomRef At(AtomRef::List list, std::array<double, 3> fractions) const {
        const AtomRef atom =
            AtomAtPlace(m_view->m_lattice, m_view->m_multipleCells, list, fractions);
        EXPECT_GE(atom.index, 0);
        return atom;
    }
    // The atoms whose centres show, lattice atoms first.
    std::vector<AtomRef> InSight() const {
        std::vector<AtomRef> atoms;
        for (const AtomRef::List list : {L, S}) {
            const AtomList& all =
                list == L ? m_view->m_lattice.m_latticeAtoms : m_view->m_lattice.m_siteAtoms;
            for (int i = 0; i < int(all.GetCount()); ++i)
                if (CentreInSight(*m_view, {list, i}))
                    atoms.push_back({list, i});
        }
        return atoms;
    }
    void Click(AtomRef atom) { m_view->PickAt(DrawnCentre(*m_view, atom).toPoint()); }

    std::vector<QString> m_told; // what the measurement hook was told
};

// White pixels in a ring round a point: the marks' light ring.
int WhiteAround(const QImage& image, QPointF centre, double inner, double outer) {
    int count = 0;
    for (int y = int(centre.y() - outer); y <= int(centre.y() + outer); ++y)
        for (int x = int(centre.x() - outer); x <= int(centre.x() + outer); ++x) {
            const double r = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (r >= inner && r <= outer && image.rect().contains(x, y) &&
                pixels::Near(image.pixel(x, y), Qt::white, 40))
                ++count;
        }
    return count;
}

// Of the points of the line between two ring centres, away from the rings
// themselves, how many have a white pixel at most a pixel off the line.
int WhiteAlong(const QImage& image, QPointF from, QPointF to, double ringFrom, double ringTo,
               double spread, int* points) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF step = (to - from) / length;
    const QPointF normal(-step.y(), step.x());
    int white = 0;
    *points = 0;
    for (double t = 0; t <= length; t += 1) {
        const QPointF at = from + step * t;
        if (std::fabs(t - ringFrom) < spread || std::fabs(length - t - ringTo) < spread)
            continue;
        ++*points;
        bool found = false;
        for (int off = -1; off <= 1; ++off) {
            const QPoint pixel = (at + normal * off).toPoint();
            found |=
                image.rect().contains(pixel) && pixels::Near(image.pixel(pixel), Qt::white, 40);
        }
        white += found;
    }
    return white;
}

} // namespace

TEST_F(PickingTest, AClickPicksTheAtomUnderItUpToThreeAndAFourthStartsAgain) {
    Start(kSodiumChloride);
    const std::vector<AtomRef> seen = InSight();
    ASSERT_GE(seen.size(), 4u);
    for (const AtomRef& atom : seen) {
        m_view->ClearPicks();
        Click(atom);
        ASSERT_EQ(m_view->Picks(), std::vector<AtomRef>{atom})
            << (atom.list == L ? "lattice " : "site ") << atom.index;
    }
    m_view->ClearPicks();
    m_told.clear();
    const AtomRef a = seen[0], b = seen[1], c = seen[2], d = seen[3];
    Click(a);
    Click(b);
    Click(c);
    EXPECT_EQ(m_view->Picks(), (std::vector<AtomRef>{a, b, c}));
    Click(b); // a picked atom again: taken back
    EXPECT_EQ(m_view->Picks(), (std::vector<AtomRef>{a, c}));
    Click(b);
    Click(d); // a fourth: a new measurement from it
    EXPECT_EQ(m_view->Picks(), std::vector<AtomRef>{d});
    ASSERT_EQ(m_told.size(), 6u) << "the hook hears of every change";
    EXPECT_TRUE(m_told[2].startsWith(QStringLiteral("Angle at "))) << m_told[2].toStdString();
    EXPECT_EQ(m_told.back(), m_view->MeasurementStatus());

    m_view->PickAt(QPoint(2, 2)); // the background
    EXPECT_TRUE(m_view->Picks().empty());
    EXPECT_EQ(m_told.back(), QString());
}

// A point on the outline of a large atom misses it once the atoms are small.
TEST_F(PickingTest, TheRadiiAreThoseDrawn) {
    for (const int multiple : {0, 1}) {
        SCOPED_TRACE(multiple ? "block" : "one cell");
        Start(kPrimitiveCubic, multiple);
        const std::vector<AtomRef> seen = InSight();
        ASSERT_FALSE(seen.empty());
        AtomRef leftmost = seen[0];
        for (const AtomRef& atom : seen)
            if (DrawnCentre(*m_view, atom).x() < DrawnCentre(*m_view, leftmost).x())
                leftmost = atom;
        const QPointF centre = DrawnCentre(*m_view, leftmost);
        const QPoint nearEdge =
            (centre - QPointF(0.8 * DrawnOutline(*m_view, leftmost), 0)).toPoint();
        m_view->PickAt(nearEdge);
        EXPECT_EQ(m_view->Picks(), std::vector<AtomRef>{leftmost});
        m_view->ClearPicks();
        m_view->m_largeAtoms = 0;
        Frame();
        m_view->PickAt(nearEdge);
        EXPECT_TRUE(m_view->Picks().empty());
        m_view->PickAt(centre.toPoint());
        EXPECT_EQ(m_view->Picks(), std::vector<AtomRef>{leftmost});
        m_view->m_largeAtoms = 1;
    }
}

TEST_F(PickingTest, PicksStayWithTheirAtomsWhileTheyAreDrawn) {
    Start(kSodiumChloride);
    AtomRef lattice{L, -1}, site{S, -1};
    for (const AtomRef& atom : InSight())
        (atom.list == L ? lattice : site) = atom;
    ASSERT_GE(lattice.index, 0);
    ASSERT_GE(site.index, 0);
    Click(lattice);
    Click(site);
    const QString measured = m_view->MeasurementStatus();
    ASSERT_FALSE(measured.isEmpty());

    // Into the block and back: the same atoms, in lists built anew.
    for (int step = 0; step < 2; ++step) {
        m_view->ToggleMultipleCells();
        ASSERT_EQ(m_view->Picks().size(), 2u);
        EXPECT_EQ(m_view->MeasurementStatus(), measured);
        EXPECT_EQ(m_told.back(), measured);
    }
    EXPECT_EQ(m_view->Picks(), (std::vector<AtomRef>{lattice, site}));

    // Other sites: the picked site is gone, and the measurement with it.
    m_view->ShowSitesHalfI(1); // tetrahedral
    EXPECT_TRUE(m_view->Picks().empty());
    EXPECT_EQ(m_told.back(), QString());

    Click(lattice);
    m_view->HideSites(); // the lattice atom is still drawn
    EXPECT_EQ(m_view->Picks(), std::vector<AtomRef>{lattice});
    Load(*m_view, kSodiumChloride); // a structure anew, even the same one
    EXPECT_TRUE(m_view->Picks().empty());
    EXPECT_EQ(m_told.back(), QString());
}

// A ring round each picked atom, in the view's frame and, twice as large, in a
// picture twice the view's size; one cell and the block. With
// ORBILITE_SCREENSHOT_DIR set, the frames and pictures are kept there.
TEST_F(PickingTest, MarksShowInTheFrameAndInPictures) {
    for (const int multiple : {0, 1}) {
        SCOPED_TRACE(multiple ? "block" : "one cell");
        Start(kSodiumChloride, multiple);
        const std::vector<AtomRef> seen = InSight();
        ASSERT_GE(seen.size(), 2u);
        const double ratio = m_view->devicePixelRatioF();
        struct Ring {
            QPointF centre; // device pixels of the frame
            double radius;
        };
        std::vector<Ring> rings;
        for (int i = 0; i < 2; ++i)
            rings.push_back(
                {DrawnCentre(*m_view, seen[i]) * ratio, DrawnOutline(*m_view, seen[i]) * ratio});
        const QImage before = Frame();
        PictureRequest request;
        request.pixels = QSize(800, 600) * ratio;
        const QImage pictureBefore = RenderPicture(*m_view, request).image;
        Click(seen[0]);
        Click(seen[1]);
        const QImage after = Frame();
        const QImage pictureAfter = RenderPicture(*m_view, request).image;
        for (const Ring& ring : rings) {
            const double inner = ring.radius + ratio, outer = ring.radius + 6 * ratio;
            const int expected =
                int(M_PI * (inner + outer) * ratio); // round, a pixel wide at least
            EXPECT_LT(WhiteAround(before, ring.centre, inner, outer), expected / 4);
            EXPECT_GT(WhiteAround(after, ring.centre, inner, outer), expected);
            EXPECT_LT(WhiteAround(pictureBefore, ring.centre * 2, inner * 2, outer * 2),
                      expected / 2);
            EXPECT_GT(WhiteAround(pictureAfter, ring.centre * 2, inner * 2, outer * 2),
                      2 * expected);
        }
        // The dashed line between them: about half its length white, in both.
        for (const auto& [shot, was, times] :
             {std::tuple(&after, &before, 1.0), std::tuple(&pictureAfter, &pictureBefore, 2.0)}) {
            int points = 0;
            const auto along = [&](const QImage* image) {
                return WhiteAlong(*image, rings[0].centre * times, rings[1].centre * times,
                                  (rings[0].radius + 3) * times, (rings[1].radius + 3) * times,
                                  5 * times, &points);
            };
            const int drawn = along(shot) - along(was);
            EXPECT_GT(drawn, points / 4) << "of " << points << ", at " << times << " times";
        }
        const QString dir = qEnvironmentVariable("ORBILITE_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            const QString name = multiple ? QStringLiteral("block") : QStringLiteral("cell");
            after.save(QDir(dir).filePath(QStringLiteral("marks-frame-%1.png").arg(name)));
            pictureAfter.save(QDir(dir).filePath(QStringLiteral("marks-picture-%1.png").arg(name)));
        }
    }
}
