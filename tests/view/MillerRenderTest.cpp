// The Miller plane in frames of both renderers and in off-screen pictures: a
// translucent polygon in the Miller colour within the projected section of the
// cell or block and nowhere else, the atoms behind it showing through it, and
// the atoms on its layer drawn in its colour, before any close-packed mark.
#include "AtomsOnScreen.h"
#include "PictureRender.h"
#include "PixelCount.h"
#include "RendererChoice.h"
#include "ViewFixture.h"

#include <GL/glu.h>

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPane = 240;

const TestStructure kFaceCentredCubic = {"FCC", 1, 4, 0, 0, 0.25, 0, 1, 1, 1, 90, 90, 90};
// Atoms small enough to leave most of a section in sight.
TestStructure SmallAtoms(TestStructure s) {
    s.latticeRadius = 0.06;
    s.siteRadius = 0.04;
    return s;
}

struct Polygon {
    std::vector<QPointF> corners; // frame pixels from the top left
};

// Where the last frame's camera puts a model point, in frame pixels from the top left.
QPointF OnFrame(const FrameCamera& camera, const CPos& p) {
    double modelView[16], projection[16];
    std::copy(camera.modelView, camera.modelView + 16, modelView);
    std::copy(camera.projection, camera.projection + 16, projection);
    double x = 0, y = 0, z = 0;
    gluProject(p.x, p.y, p.z, modelView, projection, camera.viewport, &x, &y, &z);
    return {x, camera.viewport[1] + camera.viewport[3] - y};
}

// How far a point lies inside the convex polygon: the least distance to its edges,
// negative outside.
double Inside(const Polygon& polygon, QPointF p) {
    const std::vector<QPointF>& c = polygon.corners;
    double area = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const QPointF a = c[i], b = c[(i + 1) % c.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double turn = area > 0 ? 1 : -1;
    double least = 1e9;
    for (size_t i = 0; i < c.size(); ++i) {
        const QPointF a = c[i], b = c[(i + 1) % c.size()];
        const QPointF edge = b - a, to = p - a;
        const double length = std::hypot(edge.x(), edge.y());
        least = std::min(least, turn * (edge.x() * to.y() - edge.y() * to.x()) / length);
    }
    return least;
}

// The colour a pixel takes with the plane over it: its colour at the plane's opacity.
QColor Blended(QColor under, const FrameMillerPlane& plane) {
    auto mix = [&](int channel, float colour) {
        return int(std::lround(plane.colour[3] * colour * 255 + (1 - plane.colour[3]) * channel));
    };
    return QColor(mix(under.red(), plane.colour[0]), mix(under.green(), plane.colour[1]),
                  mix(under.blue(), plane.colour[2]));
}

// A lit magenta shade: red and blue alike and well above green.
bool IsMillerShade(QColor p) {
    return p.red() > 60 && std::abs(p.red() - p.blue()) <= 12 && p.green() < p.red() / 3;
}

class MillerRenderTest : public ViewTest, public testing::WithParamInterface<RendererKind> {
protected:
    void SetUp() override {
        SetRequestedRenderer(GetParam());
        ViewTest::SetUp();
    }
    void TearDown() override {
        ViewTest::TearDown();
        SetRequestedRenderer(RendererKind::Fast);
    }
    void Start(const TestStructure& s, int block, MillerIndices indices, int layer) {
        Show(kPane, kPane);
        m_view->m_multipleCells = block;
        m_view->m_showRods = 0;
        Load(*m_view, s);
        m_view->SetMillerIndices(indices);
        m_view->m_millerLayer = layer;
        m_view->ShowMillerPlane(false); // marks the layer as chosen
    }
    // The discs of the atoms on the layer as the last frame drew them: centre and radius.
    std::vector<std::pair<QPointF, double>> MarkedAtoms() const {
        std::vector<std::pair<QPointF, double>> discs;
        int index = 0;
        for (const CAtom* atom : m_view->m_lattice.m_latticeAtoms) {
            const AtomRef ref{AtomRef::Lattice, index++};
            if (atom->m_onMillerPlane)
                discs.emplace_back(DrawnCentre(*m_view, ref), DrawnOutline(*m_view, ref));
        }
        return discs;
    }
    // The plane's section as the frame just drawn projects it.
    Polygon Section() const {
        const FrameInput frame = m_view->CurrentFrame();
        Polygon polygon;
        for (int i = 0; i < frame.millerPlane.cornerCount; ++i)
            polygon.corners.push_back(OnFrame(frame.camera, frame.millerPlane.corners[size_t(i)]));
        return polygon;
    }
};

struct SectionCase {
    const char* what;
    TestStructure structure;
    int block;
    MillerIndices indices;
    int layer;
};

// Over the background inside the section the frame shows the plane's colour at
// its opacity, its middle among those pixels; outside the section (with the width
// of the outline to spare) the frame is as it was without the plane.
TEST_P(MillerRenderTest, PlaneIsTranslucentWithinItsSectionAndNowhereElse) {
    const SectionCase cases[] = {
        {"face-centred cubic cell, (1 1 1) layer 1",
         SmallAtoms(kFaceCentredCubic),
         0,
         {1, 1, 1},
         1},
        {"primitive cubic block, (1 1 0) layer 1", SmallAtoms(kPrimitiveCubic), 1, {1, 1, 0}, 1},
        {"sodium chloride block, (1 0 0) layer 1", SmallAtoms(kSodiumChloride), 1, {1, 0, 0}, 1},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ViewTest::SetUp();
        Start(c.structure, c.block, c.indices, c.layer);
        const QImage before = Frame();
        m_view->ShowMillerPlane(true);
        const QImage after = Frame();
        const FrameMillerPlane plane = m_view->CurrentFrame().millerPlane;
        ASSERT_GE(plane.cornerCount, 3);
        const Polygon section = Section();
        const auto marked = MarkedAtoms();
        auto onMarkedAtom = [&](QPointF p) {
            return std::any_of(marked.begin(), marked.end(), [&](const auto& disc) {
                return std::hypot(p.x() - disc.first.x(), p.y() - disc.first.y()) < disc.second + 2;
            });
        };

        int outside = 0, overBackground = 0, blended = 0;
        for (int y = 0; y < kPane; ++y)
            for (int x = 0; x < kPane; ++x) {
                const QColor was = before.pixelColor(x, y), is = after.pixelColor(x, y);
                const double inside = Inside(section, QPointF(x + 0.5, y + 0.5));
                // The atoms on the layer reach past its section, in their own colour.
                if (inside < -3 && !onMarkedAtom(QPointF(x + 0.5, y + 0.5)))
                    outside += pixels::ChannelDistance(was, is) > 8;
                if (inside > 3 && pixels::Near(was, kBackground, 2)) {
                    ++overBackground;
                    blended += pixels::Near(is, Blended(was, plane), 4);
                }
            }
        EXPECT_EQ(outside, 0) << "pixels changed outside the section";
        ASSERT_GT(overBackground, 500);
        EXPECT_GT(blended, overBackground * 95 / 100);

        QPointF middle;
        for (const QPointF& p : section.corners)
            middle += p / double(section.corners.size());
        const QPoint at = middle.toPoint();
        if (pixels::Near(before.pixelColor(at), kBackground, 2)) {
            EXPECT_TRUE(pixels::Near(after.pixelColor(at), Blended(kBackground, plane), 4))
                << after.pixelColor(at).name().toStdString();
        }
    }
}

// A lattice atom behind the plane, its centre in sight and inside the section,
// shows through: its own colour under the plane's, neither hidden nor left as it
// was. One in front of the plane covers it and stays as it was.
TEST_P(MillerRenderTest, AtomsBehindThePlaneShowThroughItAndThoseInFrontCoverIt) {
    int behind = 0, inFront = 0;
    // Seen from the home orientation, layer 1 lies in front of an atom and layer 2 behind one.
    for (const int layer : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "(1 1 1) layer " << layer);
        ViewTest::SetUp();
        Start(SmallAtoms(kFaceCentredCubic), 0, {1, 1, 1}, layer);
        const QImage before = Frame();
        m_view->ShowMillerPlane(true);
        const QImage after = Frame();
        const FrameInput frame = m_view->CurrentFrame();
        const Polygon section = Section();
        const CPos n = MillerNormal(m_view->m_lattice, m_view->m_miller);
        const CPos& onPlane = frame.millerPlane.corners[0];
        // The eye's place in model space, to tell the two sides of the plane apart.
        const float* mv = frame.camera.modelView;
        const CPos eye(-(mv[0] * mv[12] + mv[1] * mv[13] + mv[2] * mv[14]),
                       -(mv[4] * mv[12] + mv[5] * mv[13] + mv[6] * mv[14]),
                       -(mv[8] * mv[12] + mv[9] * mv[13] + mv[10] * mv[14]));
        auto side = [&](const CPos& p) {
            return n.x * (p.x - onPlane.x) + n.y * (p.y - onPlane.y) + n.z * (p.z - onPlane.z);
        };
        int index = 0;
        for (const CAtom* atom : m_view->m_lattice.m_latticeAtoms) {
            const AtomRef ref{AtomRef::Lattice, index++};
            const QPointF centre = DrawnCentre(*m_view, ref);
            if (atom->m_onMillerPlane || !CentreInSight(*m_view, ref) ||
                Inside(section, centre) < 4)
                continue;
            const QPoint at = centre.toPoint();
            const QColor was = before.pixelColor(at), is = after.pixelColor(at);
            SCOPED_TRACE(testing::Message()
                         << "atom " << ref.index << ": " << was.name().toStdString() << " -> "
                         << is.name().toStdString());
            EXPECT_TRUE(was.red() > 90 && std::abs(was.green() - was.red() / 2) < 12 &&
                        was.blue() < 20)
                << "the atom shows orange without the plane";
            if (side(atom->m_pos) * side(eye) > 0) {
                ++inFront;
                EXPECT_TRUE(pixels::Near(is, was, 2));
            } else {
                ++behind;
                EXPECT_TRUE(pixels::Near(is, Blended(was, frame.millerPlane), 4));
                EXPECT_FALSE(pixels::Near(is, Blended(kBackground, frame.millerPlane), 12));
            }
        }
    }
    EXPECT_GE(behind, 1) << "no atom lies behind a section in sight";
    EXPECT_GE(inFront, 1) << "no atom lies in front of a section in sight";
}

// The atoms on the layer, lattice points and sites, are lit in the Miller colour,
// also where a close-packed plane marks them too; the others keep theirs.
TEST_P(MillerRenderTest, AtomsOnTheLayerTakeTheMillerColourBeforeAnyOther) {
    struct Case {
        const char* what;
        TestStructure structure;
        bool closePackedPlane;
        MillerIndices indices;
        int layer;
    };
    const Case cases[] = {
        {"close-packed cubic, plane 1 and (1 0 0)", kClosePackedCubic, true, {1, 0, 0}, 0},
        {"sodium chloride, (1 0 0) through sites", kSodiumChloride, false, {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewTest::SetUp();
        Start(c.structure, 0, c.indices, c.layer);
        if (c.closePackedPlane) {
            m_view->m_planeShown[0] = 1;
            m_view->m_planeLayer[0] = 2;
            m_view->m_lattice.MarkPlanes(0, m_view->m_planeShown, m_view->m_planeLayer);
        }
        const int offPlane = pixels::Count(Frame(), IsMillerShade);
        m_view->ShowMillerPlane(true);
        const QImage frame = Frame();
        EXPECT_EQ(offPlane, 0);
        int checked = 0, bothMarked = 0;
        for (AtomRef::List list : {AtomRef::Lattice, AtomRef::Site}) {
            const AtomList& atoms = list == AtomRef::Lattice ? m_view->m_lattice.m_latticeAtoms
                                                             : m_view->m_lattice.m_siteAtoms;
            int index = 0;
            for (const CAtom* atom : atoms) {
                const AtomRef ref{list, index++};
                if (!CentreInSight(*m_view, ref))
                    continue;
                const QColor p = frame.pixelColor(DrawnCentre(*m_view, ref).toPoint());
                EXPECT_EQ(IsMillerShade(p), atom->m_onMillerPlane)
                    << (list == AtomRef::Site ? "site " : "lattice ") << ref.index << " "
                    << p.name().toStdString();
                checked += atom->m_onMillerPlane;
                bothMarked += atom->m_onMillerPlane && atom->m_planeLayer != 0;
            }
        }
        EXPECT_GE(checked, 2);
        if (c.closePackedPlane)
            EXPECT_GE(bothMarked, 1) << "an atom of plane 1 on the Miller layer";
        else
            EXPECT_TRUE(std::any_of(m_view->m_lattice.m_siteAtoms.begin(),
                                    m_view->m_lattice.m_siteAtoms.end(),
                                    [](const CAtom* a) { return a->m_onMillerPlane; }));
    }
}

// An off-screen picture draws the plane as the view does, over its own background.
TEST_P(MillerRenderTest, PictureShowsThePlane) {
    Start(SmallAtoms(kFaceCentredCubic), 0, {1, 1, 1}, 1);
    PictureRequest request;
    request.pixels = {320, 240};
    const QImage without = RenderPicture(*m_view, request).image;
    m_view->ShowMillerPlane(true);
    const QImage with = RenderPicture(*m_view, request).image;
    ASSERT_FALSE(with.isNull());
    const QColor over = Blended(kBackground, m_view->CurrentFrame().millerPlane);
    EXPECT_EQ(CountColour(without, over, 4), 0);
    EXPECT_GT(CountColour(with, over, 4), 2000);
}

INSTANTIATE_TEST_SUITE_P(Renderers, MillerRenderTest,
                         testing::Values(RendererKind::Fast, RendererKind::Classic),
                         [](const testing::TestParamInfo<RendererKind>& row) {
                             return row.param == RendererKind::Fast ? "Fast" : "Classic";
                         });

} // namespace
