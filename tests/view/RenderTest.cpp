// Frames of the 3D pane drawn by Mesa's software OpenGL, read back and judged by
// colour classes, pixel counts and extents: which material each kind of object
// is drawn in, which switches show or hide it, and how sizes follow the options.
#include "PixelCount.h"
#include "ViewFixture.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <QVector4D>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr int kPane = 200;
constexpr double kPi = 3.14159265358979323846;

// Close-packed cubic without sites, so that green, red and blue come only from
// plane atoms and rods.
const TestStructure kCcpNoSites = {
    "Close-packed cubic", 1, 4, 0, 0, 0.3535533905932738, 0, 1, 1, 1, 90, 90, 90};
// Close-packed cubic with atoms small enough to leave the site lines in view.
TestStructure CcpSmallAtoms(int siteFill) {
    return {"Close-packed cubic", 1, 4, 3, siteFill, 0.1, 0.05, 1, 1, 1, 90, 90, 90};
}

const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

// Whether a pixel shows a lit surface of colour c: the pixel is c scaled to the
// pixel's own brightness, within a tolerance that grows with it. Shading keeps the
// hue of the plain materials (ambient equals diffuse); specular spots, whitened,
// drop out. The background grey is never taken, though it has the hue of white.
bool IsShade(QColor p, QColor c, int minBrightness) {
    const int m = std::max({p.red(), p.green(), p.blue()});
    if (m < minBrightness)
        return false;
    if (std::abs(p.red() - 128) <= 2 && std::abs(p.green() - 128) <= 2 &&
        std::abs(p.blue() - 128) <= 2)
        return false;
    const double top = std::max({c.red(), c.green(), c.blue()});
    const double tol = std::max(12.0, m / 8.0);
    return std::abs(p.red() - c.red() / top * m) <= tol &&
           std::abs(p.green() - c.green() / top * m) <= tol &&
           std::abs(p.blue() - c.blue() / top * m) <= tol;
}

int CountShade(const QImage& image, QColor c, int minBrightness = 40) {
    return pixels::Count(image, [&](QColor p) { return IsShade(p, c, minBrightness); });
}

QRect ShadeBounds(const QImage& image, QColor c, int minBrightness = 40) {
    return pixels::Bounds(image, [&](QColor p) { return IsShade(p, c, minBrightness); });
}

// Where the start-up camera (Home preset, no spin, identity rotation) puts a model
// point in a square pane, in pixels from the top left; depth is the eye distance.
struct Projected {
    QPointF pixel;
    double depth;
};
Projected ProjectAtHome(const CPos& p, float distance, int pane) {
    QMatrix4x4 modelView;
    modelView.translate(0, 0, distance);
    modelView.rotate(15, 1, 0, 0);
    modelView.rotate(135, 0, 1, 0);
    QMatrix4x4 projection;
    projection.perspective(10, 1, 1, 101);
    const QVector4D eye = modelView * QVector4D(float(p.x), float(p.y), float(p.z), 1);
    const QVector4D clip = projection * eye;
    const double nx = clip.x() / clip.w(), ny = clip.y() / clip.w();
    return {QPointF((nx + 1) / 2 * pane, (1 - ny) / 2 * pane), -eye.z()};
}

// Pixels per model unit at a given eye distance, for the 10 degree field of view.
double PixelsPerUnit(double depth, int pane) {
    return pane / 2.0 / std::tan(5.0 * kPi / 180.0) / depth;
}

bool AllBackground(const QImage& image) {
    return CountNonBackground(image) == 0;
}

class RenderTest : public ViewTest {
protected:
    // A view of its own for the next row of a table.
    void NewView() { ViewTest::SetUp(); }
    // A pane of kPane x kPane with the structure loaded, planes unmarked.
    void Start(const TestStructure& s, int showRods = 0) {
        Show(kPane, kPane);
        Load(*m_view, s);
        m_view->m_showRods = showRods;
    }
    void MarkPlanes() {
        m_view->m_lattice.MarkPlanes(m_view->m_multipleCells, m_view->m_planeShown,
                                     m_view->m_planeLayer);
    }
};

// --- The clear colour ---------------------------------------------------------------

TEST_F(RenderTest, ClearsToMidGreyWithAndWithoutAStructure) {
    // A wide pane as well: the viewport must cover the whole of it.
    struct Case {
        const char* what;
        const TestStructure* structure;
        int width, height;
    };
    const Case cases[] = {
        {"nothing loaded", nullptr, kPane, kPane},
        {"primitive cubic", &kPrimitiveCubic, kPane, kPane},
        {"primitive cubic, wide pane", &kPrimitiveCubic, 300, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewView();
        Show(c.width, c.height);
        if (c.structure)
            Load(*m_view, *c.structure);
        const QImage frame = Frame();
        ASSERT_EQ(frame.size(), QSize(c.width, c.height));
        const QPoint corners[] = {{0, 0},
                                  {frame.width() - 1, 0},
                                  {0, frame.height() - 1},
                                  {frame.width() - 1, frame.height() - 1}};
        for (const QPoint& corner : corners) {
            const QColor p = frame.pixelColor(corner);
            EXPECT_LE(std::abs(p.red() - 128), 1) << corner.x() << "," << corner.y();
            EXPECT_LE(std::abs(p.green() - 128), 1) << corner.x() << "," << corner.y();
            EXPECT_LE(std::abs(p.blue() - 128), 1) << corner.x() << "," << corner.y();
        }
        if (!c.structure)
            EXPECT_TRUE(AllBackground(frame));
        else
            EXPECT_GT(CountNonBackground(frame), 1000);
    }
}

// --- Lattice and site atoms ---------------------------------------------------------

TEST_F(RenderTest, LatticeAtomsInMaterialZeroSiteAtomsInMaterialOne) {
    struct Case {
        const char* what;
        const TestStructure* structure;
        bool clearSiteType; // the site list stays, the lattice says "no sites"
        bool expectSites;
    };
    const Case cases[] = {
        {"sodium chloride", &kSodiumChloride, false, true},
        {"primitive cubic", &kPrimitiveCubic, false, false},
        {"sodium chloride, site type 0", &kSodiumChloride, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewView();
        Start(*c.structure);
        if (c.clearSiteType) {
            ASSERT_FALSE(m_view->m_lattice.m_siteAtoms.IsEmpty());
            m_view->m_lattice.m_siteType = 0;
        }
        const QImage frame = Frame();
        EXPECT_GT(CountShade(frame, kOrange), 2000);
        if (c.expectSites)
            EXPECT_GT(CountShade(frame, kGreen), 300);
        else
            EXPECT_EQ(CountShade(frame, kGreen), 0);
    }
}

// --- Rods ---------------------------------------------------------------------------

TEST_F(RenderTest, RodsInRedGreenAndBlueOnlyWhileShown) {
    for (int showRods : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "m_showRods " << showRods);
        NewView();
        Start(kPrimitiveCubic, showRods);
        const QImage frame = Frame();
        EXPECT_GT(CountShade(frame, kOrange), 2000);
        for (QColor c : {kRed, kGreen, kBlue}) {
            SCOPED_TRACE(c.name().toStdString());
            if (showRods)
                EXPECT_GT(CountShade(frame, c), 100);
            else
                EXPECT_EQ(CountShade(frame, c), 0);
        }
    }
}

// --- Plane colours in every scheme -------------------------------------------------

class RenderSchemeTest : public RenderTest, public testing::WithParamInterface<int> {};

TEST_P(RenderSchemeTest, SchemeRecoloursLatticeAtomsOnlyAndPlaneColoursHold) {
    const int scheme = GetParam();
    Start(kCcpNoSites);
    // family -1 for none
    const auto showOnly = [this](int family, int layer) {
        for (int k = 0; k < 4; ++k) {
            m_view->m_planeShown[k] = k == family;
            if (k == family)
                m_view->m_planeLayer[k] = layer;
        }
        MarkPlanes();
    };

    // Plane 1 at layer 2, in the start-up materials and then in the scheme: every
    // pixel of a plane atom stays as it was, the lattice atoms change colour.
    showOnly(0, 2);
    const QImage before = Frame();
    ApplyColorScheme(m_view->m_materials, scheme);
    const QImage after = Frame();
    int red = 0, redKept = 0, orange = 0, orangeChanged = 0;
    for (int y = 0; y < kPane; ++y)
        for (int x = 0; x < kPane; ++x) {
            const QColor p = before.pixelColor(x, y), q = after.pixelColor(x, y);
            if (IsShade(p, kRed, 40)) {
                ++red;
                redKept += p == q;
            } else if (IsShade(p, kOrange, 40)) {
                ++orange;
                orangeChanged += std::abs(p.red() - q.red()) > 8 ||
                                 std::abs(p.green() - q.green()) > 8 ||
                                 std::abs(p.blue() - q.blue()) > 8;
            }
        }
    ASSERT_GT(red, 1500);
    ASSERT_GT(orange, 1500);
    EXPECT_EQ(redKept, red);
    if (scheme == 0)
        EXPECT_EQ(orangeChanged, 0);
    else
        EXPECT_GT(orangeChanged, orange * 9 / 10);

    // Each plane alone at layer 2 (three corners, three face centres) in its colour,
    // adding none of the other plane colours to what the lattice atoms show.
    const QColor planeColours[4] = {kRed, kGreen, kBlue, kYellow};
    showOnly(-1, 1);
    const QImage plain = Frame();
    for (int family = 0; family < 4; ++family) {
        SCOPED_TRACE(testing::Message() << "plane " << family + 1);
        showOnly(family, 2);
        const QImage frame = Frame();
        for (int k = 0; k < 4; ++k) {
            if (k == family)
                EXPECT_GT(CountShade(frame, planeColours[k]), 1500);
            else
                EXPECT_LE(CountShade(frame, planeColours[k]),
                          CountShade(plain, planeColours[k]) + 10);
        }
    }

    // Plane 1 at layer 2 holds the corner (0, 0, c), which is all of layer 1 of plane
    // 2: with both shown that atom turns from red to white, the rest of plane 1 stays
    // red and nothing is green.
    showOnly(0, 2);
    const QImage one = Frame();
    m_view->m_planeShown[1] = 1;
    m_view->m_planeLayer[1] = 1;
    MarkPlanes();
    const QImage two = Frame();
    EXPECT_GT(CountShade(two, kWhite), CountShade(one, kWhite) + 500);
    EXPECT_GT(CountShade(two, kRed), 1000);
    EXPECT_LT(CountShade(two, kRed), CountShade(one, kRed) - 500);
    EXPECT_LE(CountShade(two, kGreen), CountShade(plain, kGreen) + 10);
}

// The schemes before the colour-blind-safe one keep the start colours of the planes.
INSTANTIATE_TEST_SUITE_P(RenderColourSchemes, RenderSchemeTest,
                         testing::Range(0, kColourBlindSafeScheme));

namespace {

// Which of the colours a lit pixel shows: the nearest once each is scaled to
// its brightest channel, so that shading does not count; -1 for a dark pixel.
int NearestHue(QColor p, const std::vector<QColor>& colours) {
    auto scaled = [](QColor c) {
        const double top = std::max({c.red(), c.green(), c.blue(), 1});
        return QVector3D(float(c.red() / top), float(c.green() / top), float(c.blue() / top));
    };
    if (std::max({p.red(), p.green(), p.blue()}) < 40)
        return -1;
    int nearest = -1;
    float best = 1e9f;
    for (size_t i = 0; i < colours.size(); ++i) {
        const float d = (scaled(p) - scaled(colours[i])).length();
        if (d < best) {
            best = d;
            nearest = int(i);
        }
    }
    return nearest;
}

// Of the lit pixels that differ between two frames, how many show each colour.
std::vector<int> ChangedByHue(const QImage& before, const QImage& after,
                              const std::vector<QColor>& colours) {
    std::vector<int> counts(colours.size(), 0);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor p = after.pixelColor(x, y);
            if (pixels::ChannelDistance(p, before.pixelColor(x, y)) > 8)
                if (const int i = NearestHue(p, colours); i >= 0)
                    ++counts[size_t(i)];
        }
    return counts;
}

} // namespace

// The colour-blind-safe scheme draws the atoms and rods in Okabe and Ito's
// colours: the lattice atoms orange, the rods along a, b and c in the colours of
// planes 1 to 3, each plane alone at layer 2 in its own colour and the atom two
// planes share in white. Choosing the first scheme again draws the start frame,
// pixel for pixel.
TEST_F(RenderTest, ColourBlindSafeSchemeRecoloursPlanesAndRodsAndUndoesCleanly) {
    enum { kLattice, kPlane1, kPlane2, kPlane3, kPlane4, kShared };
    const std::vector<QColor> palette = {QColor(0xE6, 0x9F, 0x00), QColor(0xD5, 0x5E, 0x00),
                                         QColor(0x00, 0x9E, 0x73), QColor(0x00, 0x72, 0xB2),
                                         QColor(0xF0, 0xE4, 0x42), QColor(0xFF, 0xFF, 0xFF)};
    Start(kCcpNoSites, 1);
    const QImage start = Frame();
    ApplyColorScheme(m_view->m_materials, kColourBlindSafeScheme);
    const QImage withRods = Frame();
    m_view->m_showRods = 0;
    const QImage plain = Frame();

    const std::vector<int> atoms = ChangedByHue(start, plain, palette);
    EXPECT_GT(atoms[kLattice], 1500);
    EXPECT_GT(atoms[kLattice], 9 * (atoms[kPlane1] + atoms[kPlane4]))
        << "orange, not its neighbours";
    const std::vector<int> rods = ChangedByHue(plain, withRods, palette);
    for (const int axis : {kPlane1, kPlane2, kPlane3})
        EXPECT_GT(rods[size_t(axis)], 30) << "rods in the colour of plane " << axis;

    for (int family = 0; family < 4; ++family) {
        SCOPED_TRACE(testing::Message() << "plane " << family + 1);
        for (int k = 0; k < 4; ++k) {
            m_view->m_planeShown[k] = k == family;
            m_view->m_planeLayer[k] = 2;
        }
        MarkPlanes();
        const std::vector<int> plane = ChangedByHue(plain, Frame(), palette);
        const int own = plane[size_t(kPlane1 + family)];
        EXPECT_GT(own, 1500);
        int all = 0;
        for (const int n : plane)
            all += n;
        EXPECT_GT(own, all * 8 / 10);
    }
    // Plane 1 at layer 2 and plane 2 at layer 1 share the corner (0, 0, c).
    for (int k = 0; k < 4; ++k)
        m_view->m_planeShown[k] = k == 0;
    MarkPlanes();
    const QImage one = Frame();
    m_view->m_planeShown[1] = 1;
    m_view->m_planeLayer[1] = 1;
    MarkPlanes();
    const std::vector<int> shared = ChangedByHue(one, Frame(), palette);
    EXPECT_GT(shared[kShared], 500);
    EXPECT_EQ(shared[kPlane2], 0);

    for (int& shown : m_view->m_planeShown)
        shown = 0;
    MarkPlanes();
    m_view->m_showRods = 1;
    ApplyColorScheme(m_view->m_materials, 0);
    EXPECT_TRUE(Frame() == start) << "scheme 0 after the colour-blind-safe one";
}

// --- The highlight ------------------------------------------------------------------

TEST_F(RenderTest, HighlightIsAGreenWireFrameAroundTheFirstLatticeAtom) {
    struct Case {
        int showHighlight, largeAtoms;
        double radius; // of the wire frame, in lattice radii
    };
    const Case cases[] = {{0, 1, 0}, {1, 1, 1.1}, {1, 0, 0.66}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "m_showHighlight " << c.showHighlight << ", m_largeAtoms " << c.largeAtoms);
        NewView();
        Start(kPrimitiveCubic);
        m_view->m_showHighlight = c.showHighlight;
        m_view->m_largeAtoms = c.largeAtoms;
        const QImage frame = Frame();
        EXPECT_GT(CountShade(frame, kOrange), 1000);
        const Projected centre =
            ProjectAtHome(m_view->m_lattice.m_latticeAtoms.GetHead()->m_pos, -10, kPane);
        // Lattice radius 0.25 at the scale 0.5 of a unit cell.
        const double unit = PixelsPerUnit(centre.depth, kPane) * 0.25 * 0.5;
        if (!c.showHighlight) {
            EXPECT_EQ(CountShade(frame, kGreen, 20), 0);
            continue;
        }
        EXPECT_GT(CountShade(frame, kGreen, 20), 100);
        const QRect box = ShadeBounds(frame, kGreen, 20);
        EXPECT_NEAR(box.center().x(), centre.pixel.x(), 3);
        EXPECT_NEAR(box.center().y(), centre.pixel.y(), 3);
        // The 20 x 10 wire frame reaches 0.95 to 1 of its radius; its lines are 2 px wide.
        const double across = 2 * c.radius * unit + 2;
        EXPECT_NEAR(box.width(), across, 2);
        EXPECT_NEAR(box.height(), across, 2);
    }
}

TEST_F(RenderTest, HighlightWithNoLatticeAtomsDrawsNothing) {
    Show(kPane, kPane);
    m_view->m_showHighlight = 1;
    EXPECT_TRUE(AllBackground(Frame()));
}

// --- Site axes and edges ------------------------------------------------------------

TEST_F(RenderTest, SiteLinesOnlyForClosePackedStructuresWithSites) {
    struct Case {
        int closePacked, siteFill, showAxes, showEdges;
        bool cyan, yellow;
    };
    const Case cases[] = {
        {1, 1, 1, 0, true, false},  {1, 1, 0, 1, false, true},  {1, 1, 1, 1, true, true},
        {1, 4, 1, 1, true, true},   {1, 1, 0, 0, false, false}, {0, 1, 1, 1, false, false},
        {0, 4, 1, 1, false, false}, {1, 0, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "closePacked " << c.closePacked << ", siteFill " << c.siteFill << ", axes "
                     << c.showAxes << ", edges " << c.showEdges);
        NewView();
        Start(CcpSmallAtoms(c.siteFill));
        m_view->m_closePacked = c.closePacked;
        m_view->m_showAxes = c.showAxes;
        m_view->m_showEdges = c.showEdges;
        if (c.siteFill != 0) {
            ASSERT_FALSE(m_view->m_lattice.m_siteAxes.IsEmpty());
            ASSERT_FALSE(m_view->m_lattice.m_siteEdges.IsEmpty());
        }
        const QImage frame = Frame();
        // Unlit lines come out in their exact colours.
        const int cyan = CountColour(frame, kCyan, 8), yellow = CountColour(frame, kYellow, 8);
        if (c.cyan)
            EXPECT_GT(cyan, 20);
        else
            EXPECT_EQ(cyan, 0);
        if (c.yellow)
            EXPECT_GT(yellow, 50);
        else
            EXPECT_EQ(yellow, 0);
    }
}

// --- Small atoms ----------------------------------------------------------------------

TEST_F(RenderTest, LargeAtomsOffShrinksEveryAtomToSixTenthsOfItsRadius) {
    // One atom at the centre, alone in its list: lattice radius 1 angstrom, site radius
    // 0.8, at the scale 0.5 of a unit cell; no rods.
    const TestStructure big = {"Big", 1, 1, 2, 4, 1.0, 0.8, 1, 1, 1, 90, 90, 90};
    for (bool siteAtom : {false, true}) {
        SCOPED_TRACE(siteAtom ? "site atom" : "lattice atom");
        int area[2] = {0, 0};
        for (int large : {1, 0}) {
            NewView();
            Start(big);
            CLattice& l = m_view->m_lattice;
            l.m_latticeAtoms.Clear();
            l.m_siteAtoms.Clear();
            (siteAtom ? l.m_siteAtoms : l.m_latticeAtoms).Append(new CAtom(CPos(0, 0, 0)));
            m_view->m_largeAtoms = large;
            const QImage frame = Frame();
            area[large] = CountNonBackground(frame);
            EXPECT_GT(CountShade(frame, siteAtom ? kGreen : kOrange), area[large] / 2);
        }
        const double radius = (siteAtom ? 0.8 : 1.0) * 0.5;
        const double full = kPi * std::pow(radius * PixelsPerUnit(10, kPane), 2);
        EXPECT_NEAR(area[1], full, 0.05 * full);
        EXPECT_NEAR(double(area[0]) / area[1], 0.36, 0.03);
    }
}

// --- Light ----------------------------------------------------------------------------

TEST_F(RenderTest, LightStaysUpperLeftOfTheViewerWhateverTheRotation) {
    // One orange atom at the origin. Orange has no blue, so the blue channel holds the
    // specular term alone; the spot lies towards the half vector of the light
    // (-0.5, 0.707, 0.5) and the view axis (0, 0, 1), its centroid a little inside the
    // point where the normal is that vector (the spot falls off faster towards the rim).
    const TestStructure big = {"Big", 1, 1, 0, 0, 1.0, 0, 1, 1, 1, 90, 90, 90};
    const double radius = 0.5 * PixelsPerUnit(10, kPane);
    const double halfwayAngle = std::atan2(0.70710678, -0.5); // on screen, y up
    struct Case {
        double preset[3], spin[3], pending[3];
    };
    const Case cases[] = {
        {{15, 135, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 90, 0}, {30, 60, 0}, {0, 0, 0}},
        {{15, 135, 0}, {0, 0, 0}, {40, -70, 25}},
    };
    Start(big);
    CLattice& l = m_view->m_lattice;
    l.m_latticeAtoms.Clear();
    l.m_latticeAtoms.Append(new CAtom(CPos(0, 0, 0)));
    QPointF first;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "preset " << c.preset[0] << "," << c.preset[1] << ", spin " << c.spin[0]
                     << "," << c.spin[1] << ", pending " << c.pending[0] << "," << c.pending[1]);
        m_view->ResetRotation();
        std::copy(std::begin(c.preset), std::end(c.preset), m_view->m_presetAngles);
        std::copy(std::begin(c.spin), std::end(c.spin), m_view->m_spinAngles);
        std::copy(std::begin(c.pending), std::end(c.pending), m_view->m_pendingRot);
        const QImage frame = Frame();
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < kPane; ++y)
            for (int x = 0; x < kPane; ++x) {
                const QColor p = frame.pixelColor(x, y);
                if (p.blue() > 0 && IsShade(QColor(p.red(), p.green(), 0), kOrange, 40)) {
                    sum += p.blue();
                    sx += p.blue() * (x + 0.5);
                    sy += p.blue() * (y + 0.5);
                }
            }
        ASSERT_GT(sum, 255 * 20);
        const QPointF spot(sx / sum, sy / sum);
        const double dx = spot.x() - kPane / 2.0, dy = kPane / 2.0 - spot.y();
        EXPECT_NEAR(std::atan2(dy, dx), halfwayAngle, 5 * kPi / 180);
        EXPECT_GT(std::hypot(dx, dy), 0.3 * radius);
        EXPECT_LT(std::hypot(dx, dy), 0.5 * radius);
        if (&c == cases)
            first = spot;
        EXPECT_NEAR(spot.x(), first.x(), 1.5);
        EXPECT_NEAR(spot.y(), first.y(), 1.5);
    }
}

// --- Zoom -------------------------------------------------------------------------------

TEST_F(RenderTest, DistanceScalesTheSceneAndClipsItAtTheNearAndFarPlanes) {
    Start(kPrimitiveCubic, 1);
    const QRect home = SceneBounds(Frame());
    ASSERT_FALSE(home.isEmpty());
    struct Case {
        float distance;
        double scale; // of the extent against -10; 0 for an empty frame
    };
    const Case cases[] = {{-9, 10.0 / 9}, {-12, 10.0 / 12}, {-10, 1}, {0, 0}, {-150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m_distance " << c.distance);
        m_view->m_distance = c.distance;
        const QImage frame = Frame();
        if (c.scale == 0) {
            EXPECT_TRUE(AllBackground(frame));
            continue;
        }
        const QRect box = SceneBounds(frame);
        EXPECT_NEAR(double(box.width()) / home.width(), c.scale, 0.03);
        EXPECT_NEAR(double(box.height()) / home.height(), c.scale, 0.03);
        EXPECT_NEAR(box.center().x(), home.center().x(), 2);
        EXPECT_NEAR(box.center().y(), home.center().y(), 2);
    }
}

// --- Block of cells ---------------------------------------------------------------------

TEST_F(RenderTest, BlockOfCellsLightsMorePixelsAndTogglingBackRestoresTheFrame) {
    Start(kPrimitiveCubic);
    const QImage cell = Frame();
    m_view->ToggleMultipleCells();
    ASSERT_EQ(m_view->m_multipleCells, 1);
    const QImage block = Frame();
    m_view->ToggleMultipleCells();
    const QImage again = Frame();
    EXPECT_GT(CountNonBackground(block), CountNonBackground(cell) * 5 / 4);
    EXPECT_GT(SceneBounds(block).width(), SceneBounds(cell).width());
    EXPECT_EQ(again, cell);
}

} // namespace
