// The Miller plane's state on the view: stepping and keeping its layer, marking
// again after every rebuild, what a frame and the legend get of it, the
// four-index form, and the turn that makes the plane face the viewer.
#include "LegendOverlay.h"
#include "MillerPlaneName.h"
#include "OverlayStyle.h"
#include "ViewFixture.h"

#include <algorithm>
#include <cmath>

namespace {

const TestStructure kFaceCentredCubic = {"FCC", 1, 4, 0, 0, 0.25, 0, 1, 1, 1, 90, 90, 90};
const TestStructure kBodyCentredCubic = {"BCC", 1, 2, 0, 0, 0.25, 0, 1, 1, 1, 90, 90, 90};
const TestStructure kHexagonal = {"Hexagonal", 4, 1, 0, 0, 0.25, 0, 1, 1, 1.25, 90, 90, 120};
// The next two structures share their first seven entries and differ only in the cell, 60, 60, 60
// against 90, 90, 120 degrees. The four-index test needs both: the form must follow the axes and
// not the crystal system.
const TestStructure kRhombohedral = {"Trigonal", 5, 1, 0, 0, 0.25, 0, 1, 1, 1, 60, 60, 60};
const TestStructure kTrigonalOnHexagonalAxes = {"Trigonal", 5, 1,   0,  0,  0.25, 0,
                                                1,          1, 1.5, 90, 90, 120};
// Unequal edges and skew angles keep the plane's normal away from the direction with the same
// indices. In a cubic cell the two coincide, so a mix-up between them would go unnoticed there.
const TestStructure kTriclinic = {"Triclinic", 7, 1, 0, 0, 0.25, 0, 1.25, 1, 1.5, 60, 90, 120};

int Marked(const AtomList& atoms) {
    return int(std::count_if(atoms.begin(), atoms.end(),
                             [](const CAtom* a) { return a->m_onMillerPlane; }));
}

class MillerViewTest : public ViewTest {
protected:
    // The hook is set before a test loads anything, so notices sent by a load are counted too. A
    // test that wants the count of one step sets m_told back to 0 first.
    void SetUp() override {
        ViewTest::SetUp();
        m_view->SetMillerHook([this] { ++m_told; });
    }
    int m_told = 0;
};

TEST_F(MillerViewTest, LayersWrapRoundAndNewIndicesKeepOrClampTheLayer) {
    Load(*m_view, kFaceCentredCubic);
    // On (1 1 1) a point's layer follows x + y + z. The corners give 0 to 3 and the face centres 1
    // or 2, hence the four layers 0 to 3.
    m_view->SetMillerIndices({1, 1, 1});
    const MillerFamily family = m_view->CurrentMillerFamily();
    ASSERT_EQ(family.firstLayer, 0);
    ASSERT_EQ(family.lastLayer, 3);
    m_view->PreviousMillerLayer();
    EXPECT_EQ(m_view->m_millerLayer, 3) << "from the first layer back to the last";
    m_view->NextMillerLayer();
    EXPECT_EQ(m_view->m_millerLayer, 0) << "from the last layer on to the first";
    // Layer 1 holds the points with x + y + z = 1: corners such as (1, 0, 0) and face centres such
    // as (1/2, 1/2, 0).
    m_view->NextMillerLayer();
    EXPECT_EQ(m_view->MillerPointsOnLayer(), 6) << "three corners and three face centres";

    struct Step {
        MillerIndices indices;
        int layer; // after the step
    };
    // (1 0 0) runs 0 to 2 in half steps; (1 -1 0) runs -2 to 2.
    const Step steps[] = {{{1, -1, 0}, 1}, {{0, 0, 0}, 1}, {{7, 0, 0}, 1}};
    m_view->NextMillerLayer();
    m_view->NextMillerLayer(); // layer 3
    // Layer 3 is kept only as far as the new family allows. On (1 0 0) x takes the values 0, 1/2
    // and 1, which are layers 0 to 2, so 3 becomes 2.
    m_view->SetMillerIndices({1, 0, 0});
    EXPECT_EQ(m_view->m_millerLayer, 2) << "clamped to the last layer of (1 0 0)";
    // Down to layer 1, which lies inside the range of (1 -1 0), so the first step below shows a
    // layer that is kept and not clamped.
    m_view->PreviousMillerLayer();
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.indices.h << " " << s.indices.k << " " << s.indices.l);
        m_view->SetMillerIndices(s.indices);
        EXPECT_EQ(m_view->m_millerLayer, s.layer);
        EXPECT_TRUE(IsValidMiller(m_view->m_miller)) << "invalid indices are refused";
    }
    // The two refused sets came after (1 -1 0), so k = -1 shows that a refusal leaves the earlier
    // indices in place.
    EXPECT_EQ(m_view->m_miller.k, -1);
    // From 1 down through 0 and -1 to -2, the first layer of this family; one more step back wraps
    // to 2. The first layer need not be 0.
    m_view->PreviousMillerLayer();
    m_view->PreviousMillerLayer();
    m_view->PreviousMillerLayer();
    EXPECT_EQ(m_view->m_millerLayer, -2);
    m_view->PreviousMillerLayer();
    EXPECT_EQ(m_view->m_millerLayer, 2);
    // Thirteen calls since the load were accepted: four that set indices or stepped up to the
    // count of points, two steps to layer 3, two with (1 0 0), one with (1 -1 0) and four steps
    // back. The bound does not depend on the refused ones.
    EXPECT_GE(m_told, 12) << "every change is told";
}

// A new structure keeps the indices and the switch and brings the layer into the
// new family's range; the block and a change of sites mark the new atoms again.
TEST_F(MillerViewTest, RebuildsKeepThePlaneAndMarkTheNewAtoms) {
    Load(*m_view, kFaceCentredCubic);
    m_view->SetMillerIndices({1, -1, 0});
    m_view->ShowMillerPlane(true);
    m_view->PreviousMillerLayer();
    m_view->PreviousMillerLayer();
    ASSERT_EQ(m_view->m_millerLayer, -2);
    // Cleared here so that the load alone is counted: one rebuild must give exactly one notice,
    // although it also moves the layer.
    m_told = 0;
    Load(*m_view, kPrimitiveCubic); // (1 -1 0) runs from -1 to 1 there
    EXPECT_EQ(m_told, 1);
    EXPECT_EQ(m_view->m_millerShown, 1);
    EXPECT_EQ(m_view->m_miller.h, 1);
    EXPECT_EQ(m_view->m_miller.k, -1);
    EXPECT_EQ(m_view->m_millerLayer, -1);
    EXPECT_EQ(m_view->MillerPointsOnLayer(), 2) << "the edge at x = 0, y = b";
    EXPECT_EQ(Marked(m_view->m_lattice.m_latticeAtoms), 2);

    Load(*m_view, kSodiumChloride);
    // The layer is -1 from the cube before, and (1 0 0) starts at 0, so this clamps from below
    // where the earlier test clamps from above. The face x = 0 then has four corners and one face
    // centre.
    m_view->SetMillerIndices({1, 0, 0});
    ASSERT_EQ(m_view->m_millerLayer, 0) << "from -1 to the face x = 0";
    EXPECT_EQ(m_view->MillerPointsOnLayer(), 5);
    m_view->ToggleMultipleCells();
    EXPECT_EQ(m_view->MillerPointsOnLayer(), 13) << "nine corners and four face centres";
    // A point shared by neighbouring cells counts once in MillerPointsOnLayer but has an atom in
    // each cell that holds it, so the marked atoms can outnumber the 13 points.
    EXPECT_GE(Marked(m_view->m_lattice.m_latticeAtoms), 13) << "each cell holds its copies";
    m_view->ShowSitesHalfI(0);
    const int sites = Marked(m_view->m_lattice.m_siteAtoms);
    EXPECT_GT(sites, 0) << "the new site atoms on the face are marked";
    // Marking once more by hand must leave the count as it was, which shows that the view had
    // already marked all the new site atoms on the plane.
    MarkMillerPlane(m_view->m_lattice, m_view->m_miller, 1, 0);
    EXPECT_EQ(Marked(m_view->m_lattice.m_siteAtoms), sites);
}

// Off, no atom is marked and a frame draws no plane, but the layer's points are
// counted; on, the frame carries the layer's section and the legend names it.
TEST_F(MillerViewTest, FrameAndLegendFollowTheSwitch) {
    Load(*m_view, kHexagonal);
    m_view->SetMillerIndices({1, 0, 2}); // (1 0 -1 2)
    m_view->NextMillerLayer();
    // Builds a new frame at each call, so it follows the switch as it stands then. It looks for
    // the part of the text that does not depend on the indices or the layer.
    const auto millerRows = [this] {
        int rows = 0;
        for (const LegendEntry& e : LegendEntries(m_view->CurrentFrame()))
            if (e.text.contains(QStringLiteral("plane, layer")))
                ++rows;
        return rows;
    };
    EXPECT_EQ(Marked(m_view->m_lattice.m_latticeAtoms), 0);
    EXPECT_GT(m_view->MillerPointsOnLayer(), 0);
    EXPECT_FALSE(m_view->CurrentFrame().millerPlane.shown);
    EXPECT_EQ(m_view->CurrentFrame().millerPlane.cornerCount, 0);
    EXPECT_EQ(millerRows(), 0);

    m_view->ShowMillerPlane(true);
    const FrameInput frame = m_view->CurrentFrame();
    // The section is worked out apart from the frame and compared with it. Layer 1 is x + 2z = 1,
    // which cuts the cell from the edge x = 1, z = 0 to the height z = 1/2 on the face x = 0.
    const std::vector<CPos> polygon = MillerPolygon(m_view->m_lattice, m_view->m_miller, 0, 1);
    ASSERT_GE(polygon.size(), 3u);
    ASSERT_EQ(frame.millerPlane.cornerCount, int(polygon.size()));
    for (size_t i = 0; i < polygon.size(); ++i)
        EXPECT_EQ(frame.millerPlane.corners[i].x, polygon[i].x);
    // With a single cell no point has a second copy, so here the two counts are equal, unlike with
    // multiple cells.
    EXPECT_EQ(Marked(m_view->m_lattice.m_latticeAtoms), m_view->MillerPointsOnLayer());
    const std::vector<LegendEntry> entries = LegendEntries(frame);
    const auto row = std::find_if(entries.begin(), entries.end(), [](const LegendEntry& e) {
        return e.text == QStringLiteral("(1 0 \u22121 2) plane, layer 1");
    });
    ASSERT_NE(row, entries.end());
    EXPECT_EQ(row->colour, ColourOf(m_view->m_materials[kMillerPlaneMaterial]));
}

TEST_F(MillerViewTest, FourIndicesOnHexagonalAxesAlone) {
    struct Case {
        const TestStructure* structure;
        bool fourIndex;
    };
    const Case cases[] = {{&kHexagonal, true},
                          {&kClosePackedHexagonal, true},
                          {&kTrigonalOnHexagonalAxes, true},
                          {&kRhombohedral, false},
                          {&kFaceCentredCubic, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structure->name);
        Load(*m_view, *c.structure);
        EXPECT_EQ(m_view->MillerFourIndex(), c.fourIndex);
    }
    // The third index is -(h + k): -(1 + 0) = -1 here and -(-1 + 2) = -1 in the next line.
    // Negative numbers carry the minus sign U+2212 and not a hyphen, so a comparison with a plain
    // "-" fails.
    EXPECT_EQ(MillerPlaneName({1, 0, 2}, true), QStringLiteral("(1 0 \u22121 2)"));
    EXPECT_EQ(MillerPlaneName({-1, 2, 0}, true), QStringLiteral("(\u22121 2 \u22121 0)"));
    EXPECT_EQ(MillerPlaneName({1, -1, 1}, false), QStringLiteral("(1 \u22121 1)"));
}

// After the command the family's normal points at the viewer (0, 0, 1 in eye
// space), from any orientation, with a spin or turns pending; again it changes
// nothing, and with the plane off it does nothing.
TEST_F(MillerViewTest, ViewAlongTheNormalTurnsThePlaneToFaceTheViewer) {
    struct Case {
        const char* what;
        const TestStructure* structure;
        MillerIndices indices;
        double preset[3], spin[3], pending[3];
    };
    // Empty braces mean three zero angles. The last case needs a half turn: the normal is opposite
    // to the line of sight, so their cross product is zero and gives no axis to turn about.
    const Case cases[] = {
        {"FCC (1 1 1), home", &kFaceCentredCubic, {1, 1, 1}, {15, 135, 0}, {}, {}},
        {"BCC (1 1 0), spun", &kBodyCentredCubic, {1, 1, 0}, {15, 135, 0}, {30, 200, 10}, {}},
        {"hexagonal (1 0 -1 2), edge", &kHexagonal, {1, 0, 2}, {0, 90, 0}, {}, {5, -7, 3}},
        {"triclinic (2 -1 3)", &kTriclinic, {2, -1, 3}, {15, 135, 0}, {10, 0, 0}, {0, 4, 0}},
        {"facing away, (0 0 -1)", &kPrimitiveCubic, {0, 0, -1}, {0, 0, 0}, {}, {}},
    };
    Show(160, 160);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(*m_view, *c.structure);
        m_view->SetMillerIndices(c.indices);
        // Clears the turn left by the case before, and comes ahead of the copies so that the
        // angles in force are this case's own.
        m_view->ResetRotation();
        std::copy(std::begin(c.preset), std::end(c.preset), m_view->m_presetAngles);
        std::copy(std::begin(c.spin), std::end(c.spin), m_view->m_spinAngles);
        std::copy(std::begin(c.pending), std::end(c.pending), m_view->m_pendingRot);
        m_view->ShowMillerPlane(false);
        // Compared exactly and without a tolerance, since a command that does nothing must not
        // even recompute the matrix. The same array later holds the orientation after the first
        // turn.
        float before[16];
        std::copy(std::begin(m_view->m_rotation), std::end(m_view->m_rotation), before);
        m_view->ViewAlongMillerNormal();
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), m_view->m_rotation))
            << "nothing while the plane is off";

        m_view->ShowMillerPlane(true);
        m_view->ViewAlongMillerNormal();
        // The camera is read after a drawn frame, so a pending turn that the frame still applied
        // would tilt the normal and fail the check.
        Frame();
        const float* mv = m_view->CurrentFrame().camera.modelView;
        const CPos n = MillerNormal(m_view->m_lattice, m_view->m_miller);
        // The matrix is stored by columns, so row r is mv[r], mv[4 + r], mv[8 + r]. The
        // translation in elements 12 to 14 is left out because a normal is a direction. Getting 0,
        // 0, 1 also needs a normal of unit length.
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(mv[row] * n.x + mv[4 + row] * n.y + mv[8 + row] * n.z, row == 2 ? 1 : 0,
                        1e-6)
                << "row " << row;
        std::copy(std::begin(m_view->m_rotation), std::end(m_view->m_rotation), before);
        // The second call may work the matrix out again in floats, so it is held to a tolerance.
        m_view->ViewAlongMillerNormal();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(m_view->m_rotation[i], before[i], 1e-6) << "again: element " << i;
    }
}

} // namespace
