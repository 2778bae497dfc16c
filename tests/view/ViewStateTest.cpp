// The view's fields at construction, the hand-over of a structure, and the
// operations that rebuild or re-mark the lattice for the control panel.
#include "ViewFixture.h"

#include "LatticeCodes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

// In the order of SetLattice's text parameters, which TextsOf repeats, so the two compare
// directly. All differ, so swapped texts show as well as lost ones.
const wchar_t* const kTexts[8] = {L"Name",    L"Formula",   L"Lattice label", L"Site label",
                                  L"Mineral", L"Structure", L"picture.bmp",   L"Caption"};

// SetLattice with eight non-empty texts, so that a rebuild that loses them shows.
void LoadWithTexts(CLatticeView& view, const TestStructure& s) {
    view.SetLattice(kTexts[0], kTexts[1], kTexts[2], kTexts[3], kTexts[4], kTexts[5], kTexts[6],
                    kTexts[7], s.system, s.centering, s.siteType, s.siteFill, s.latticeRadius,
                    s.siteRadius, s.a, s.b, s.c, s.alpha, s.beta, s.gamma);
}

std::vector<std::wstring> TextsOf(const CLattice& l) {
    return {l.m_name,    l.m_formula,   l.m_latticeLabel, l.m_siteLabel,
            l.m_mineral, l.m_structure, l.m_imageFile,    l.m_caption};
}

using AtomRecord = std::tuple<double, double, double, int, int>; // position, plane, layer
using RodRecord = std::tuple<double, double, double, double>;    // position, length
using LineRecord = std::tuple<double, double, double, double, double, double>;

// Copies values instead of keeping pointers, so that records taken before a rebuild can be
// compared with those taken after it. The order of the list counts in the comparison.
std::vector<AtomRecord> Atoms(const AtomList& list) {
    std::vector<AtomRecord> out;
    for (const CAtom* a : list)
        out.emplace_back(a->m_pos.x, a->m_pos.y, a->m_pos.z, a->m_plane, a->m_planeLayer);
    return out;
}

std::vector<RodRecord> Rods(const RodList& list) {
    std::vector<RodRecord> out;
    for (const CRod* r : list)
        out.emplace_back(r->m_pos.x, r->m_pos.y, r->m_pos.z, r->m_length);
    return out;
}

std::vector<LineRecord> Lines(const LineList& list) {
    std::vector<LineRecord> out;
    for (const CLine* l : list)
        out.emplace_back(l->m_from.x, l->m_from.y, l->m_from.z, l->m_to.x, l->m_to.y, l->m_to.z);
    return out;
}

// Everything a rebuild produces, for comparing one scene with another.
struct Scene {
    std::vector<std::wstring> texts;
    int system, centering, siteType, siteFill;
    double scale;
    std::vector<AtomRecord> latticeAtoms, siteAtoms;
    std::vector<RodRecord> rodsA, rodsB, rodsC;
    std::vector<LineRecord> axes, edges;

    // Exact, doubles included: a rebuild from the same inputs has to repeat the same arithmetic
    // and the same list order, not just come close.
    bool operator==(const Scene& o) const {
        return texts == o.texts && system == o.system && centering == o.centering &&
               siteType == o.siteType && siteFill == o.siteFill && scale == o.scale &&
               latticeAtoms == o.latticeAtoms && siteAtoms == o.siteAtoms && rodsA == o.rodsA &&
               rodsB == o.rodsB && rodsC == o.rodsC && axes == o.axes && edges == o.edges;
    }
};

// The initialisers are matched to the fields of Scene by position, so a field added there needs
// its value at the same place here.
Scene SceneOf(const CLatticeView& view) {
    const CLattice& l = view.m_lattice;
    return {TextsOf(l),          l.m_system,          l.m_centering,           l.m_siteType,
            l.m_siteFill,        l.m_scale,           Atoms(l.m_latticeAtoms), Atoms(l.m_siteAtoms),
            Rods(l.m_edgeRodsA), Rods(l.m_edgeRodsB), Rods(l.m_edgeRodsC),     Lines(l.m_siteAxes),
            Lines(l.m_siteEdges)};
}

// Counts lattice atoms only; marks on site atoms don't show up in it.
int MarkedAtoms(const CLatticeView& view) {
    int count = 0;
    for (const CAtom* a : view.m_lattice.m_latticeAtoms)
        if (a->m_plane != 0 || a->m_planeLayer != 0)
            ++count;
    return count;
}

} // namespace

TEST(ViewState, ConstructionValues) {
    CLatticeView view;
    // Indices 0, 5, 10 and 15 are the diagonal of the 4x4 matrix, so this is the identity.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(view.m_rotation[i], (i % 5 == 0) ? 1.0f : 0.0f) << "element " << i;
    EXPECT_EQ(view.m_homeDistance, -10.0f);
    EXPECT_EQ(view.m_distance, -10.0f);
    // A unit vector: 0.25 + 0.5 + 0.25 = 1.
    EXPECT_FLOAT_EQ(view.m_lightDir[0], -0.5f);
    EXPECT_FLOAT_EQ(view.m_lightDir[1], 0.70710678f);
    EXPECT_FLOAT_EQ(view.m_lightDir[2], 0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view.m_spinAngles[i], 0.0);
        EXPECT_EQ(view.m_pendingRot[i], 0.0);
    }
    EXPECT_EQ(view.m_presetAngles[0], 15.0);
    EXPECT_EQ(view.m_presetAngles[1], 135.0);
    EXPECT_EQ(view.m_presetAngles[2], 0.0);
    EXPECT_EQ(view.m_lastMouse, QPoint(0, 0));

    EXPECT_EQ(view.m_multipleCells, 0);
    EXPECT_EQ(view.m_largeAtoms, 1);
    EXPECT_EQ(view.m_showHighlight, 0);
    EXPECT_EQ(view.m_showRods, 1);
    EXPECT_EQ(view.m_showAxes, 0);
    EXPECT_EQ(view.m_showEdges, 0);
    EXPECT_EQ(view.m_colorScheme, 0);
    EXPECT_EQ(view.m_quality, 5);
    EXPECT_EQ(view.m_animating, 0);
    EXPECT_EQ(view.m_lastDrawSeconds, 0.0);
    EXPECT_EQ(view.m_curSiteType, 0);
    EXPECT_EQ(view.m_curSiteFill, 0);
    EXPECT_EQ(view.m_closePacked, 0);
    EXPECT_EQ(view.m_showLegend, 1);
    EXPECT_EQ(view.m_showCellAxes, 0);
    EXPECT_EQ(view.m_showAtomLabels, 0);
    // Layers count from 1, so a plane that is off still holds a valid layer.
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(view.m_planeShown[p], 0);
        EXPECT_EQ(view.m_planeLayer[p], 1);
    }

    for (int m = 0; m < kMaterialCount; ++m) {
        SCOPED_TRACE(testing::Message() << "material " << m);
        const Material& got = view.m_materials[m];
        const Material& want = kStartMaterials[m];
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(got.ambient[c], want.ambient[c]);
            EXPECT_EQ(got.diffuse[c], want.diffuse[c]);
            EXPECT_EQ(got.specular[c], want.specular[c]);
        }
        EXPECT_EQ(got.shininess, want.shininess);
    }

    // No structure until the first catalogue entry hands one over.
    EXPECT_TRUE(view.m_lattice.m_latticeAtoms.IsEmpty());
    // The view is not shown here, and its fields can be read and its lattice built without a GL
    // context; the other tests in this file rely on that.
    EXPECT_FALSE(view.HasContext());
}

// The texts and numbers land in the lattice, null texts as empty ones; the option
// flags, the spin, the camera and the plane switches stay as they were.
TEST(ViewState, SetLatticeStoresTheStructureAndLeavesTheOptions) {
    CLatticeView view;
    LoadWithTexts(view, kSodiumChloride);
    EXPECT_EQ(TextsOf(view.m_lattice),
              std::vector<std::wstring>(std::begin(kTexts), std::end(kTexts)));

    // These values differ from the ones the constructor sets, so that an option reset by the
    // second SetLattice can't pass for one left alone. m_multipleCells stays at 0 and is checked
    // as such below.
    view.m_largeAtoms = 0;
    view.m_showHighlight = 1;
    view.m_showRods = 0;
    view.m_showAxes = 1;
    view.m_showEdges = 1;
    view.m_colorScheme = 3;
    view.m_quality = 7;
    view.m_closePacked = 1;
    view.m_animating = 1;
    view.m_distance = -4.0f;
    view.m_presetAngles[0] = 33;
    view.m_rotation[1] = 0.25f;
    const int shown[4] = {1, 1, 1, 1};
    const int layer[4] = {2, 1, 3, 2};
    std::copy(shown, shown + 4, view.m_planeShown);
    std::copy(layer, layer + 4, view.m_planeLayer);

    // The second structure brings other site codes than the first, and six different cell lengths
    // and angles, so that a stale value or two swapped arguments would fail a check.
    const TestStructure& s = kClosePackedCubic;
    view.SetLattice(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    s.system, s.centering, SiteType::Octahedral, SiteFill::SecondHalf,
                    s.latticeRadius, s.siteRadius, 1.5, 2.5, 3.5, 80, 85, 95);

    EXPECT_EQ(TextsOf(view.m_lattice), std::vector<std::wstring>(8));
    // The site codes are held twice, in the view and in its lattice, and SetLattice has to update
    // both.
    EXPECT_EQ(view.m_curSiteType, SiteType::Octahedral);
    EXPECT_EQ(view.m_curSiteFill, SiteFill::SecondHalf);
    const CLattice& l = view.m_lattice;
    EXPECT_EQ(l.m_system, s.system);
    EXPECT_EQ(l.m_centering, s.centering);
    EXPECT_EQ(l.m_siteType, SiteType::Octahedral);
    EXPECT_EQ(l.m_siteFill, SiteFill::SecondHalf);
    EXPECT_EQ(l.m_latticeRadius, s.latticeRadius);
    EXPECT_EQ(l.m_siteRadius, s.siteRadius);
    EXPECT_EQ(std::make_tuple(l.m_a, l.m_b, l.m_c, l.m_alpha, l.m_beta, l.m_gamma),
              std::make_tuple(1.5, 2.5, 3.5, 80.0, 85.0, 95.0));
    EXPECT_FALSE(l.m_latticeAtoms.IsEmpty());
    EXPECT_FALSE(l.m_siteAtoms.IsEmpty());

    // From here on the checks are about what the second hand-over must not touch.
    EXPECT_EQ(view.m_largeAtoms, 0);
    EXPECT_EQ(view.m_showHighlight, 1);
    EXPECT_EQ(view.m_showRods, 0);
    EXPECT_EQ(view.m_showAxes, 1);
    EXPECT_EQ(view.m_showEdges, 1);
    EXPECT_EQ(view.m_colorScheme, 3);
    EXPECT_EQ(view.m_quality, 7);
    EXPECT_EQ(view.m_closePacked, 1);
    EXPECT_EQ(view.m_animating, 1);
    EXPECT_EQ(view.m_multipleCells, 0);
    EXPECT_EQ(view.m_distance, -4.0f);
    EXPECT_EQ(view.m_presetAngles[0], 33.0);
    EXPECT_EQ(view.m_rotation[1], 0.25f);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(view.m_planeShown[p], shown[p]);
        EXPECT_EQ(view.m_planeLayer[p], layer[p]);
    }
}

TEST(ViewState, SetLatticeLeavesEveryAtomUnmarked) {
    CLatticeView view;
    Load(view, kClosePackedCubic);
    const int shown[4] = {1, 1, 1, 1};
    const int layer[4] = {1, 2, 3, 4};
    std::copy(shown, shown + 4, view.m_planeShown);
    std::copy(layer, layer + 4, view.m_planeLayer);
    // Setting the fields alone marks nothing; the marks are made by this call, from the switches
    // and layers passed in.
    view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
    ASSERT_GT(MarkedAtoms(view), 0) << "the planes should mark atoms before the reload";

    Load(view, kClosePackedCubic);
    // The planes are still switched on, yet the new atoms carry no marks: SetLattice doesn't apply
    // them, so its caller has to follow up with MarkPlanes.
    EXPECT_EQ(MarkedAtoms(view), 0);
    // The same call as before works again, because the reload kept the switches and layers.
    view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
    EXPECT_GT(MarkedAtoms(view), 0);
}

// Twice gives back the scene it started from: the same lists, plane marks, site
// codes and texts (the rebuild reads the texts it is about to replace).
TEST(ViewState, ToggleMultipleCellsTwiceGivesBackTheScene) {
    for (const TestStructure* s : {&kClosePackedCubic, &kClosePackedHexagonal}) {
        SCOPED_TRACE(s->name);
        CLatticeView view;
        LoadWithTexts(view, *s);
        // Layers 2 and 3 exist in a single cell of both structures, whose highest layers are 4 and
        // 3, so each marks atoms before and after the block.
        view.m_planeShown[0] = view.m_planeShown[2] = 1;
        view.m_planeLayer[0] = 2;
        view.m_planeLayer[2] = 3;
        view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
        // Taken after marking, since the atom records include plane and layer. The final
        // comparison therefore also fails if the second toggle leaves the atoms unmarked.
        const Scene start = SceneOf(view);
        ASSERT_GT(MarkedAtoms(view), 0);

        view.ToggleMultipleCells();
        EXPECT_EQ(view.m_multipleCells, 1);
        // The block has more lattice atoms, so only texts and site codes can be compared with the
        // start.
        const Scene block = SceneOf(view);
        EXPECT_GT(block.latticeAtoms.size(), start.latticeAtoms.size());
        EXPECT_EQ(block.texts, start.texts);
        EXPECT_EQ(std::make_tuple(block.siteType, block.siteFill),
                  std::make_tuple(start.siteType, start.siteFill));
        // Unlike a bare SetLattice, the toggle has to mark the new atoms itself; the test makes no
        // MarkPlanes call after it.
        EXPECT_GT(MarkedAtoms(view), 0) << "the block is marked after the rebuild";

        view.ToggleMultipleCells();
        EXPECT_EQ(view.m_multipleCells, 0);
        // Compared as a bool, so a failure tells that the scenes differ but not in which field.
        EXPECT_TRUE(SceneOf(view) == start);
        // The view's own site codes are not part of Scene, so they are checked apart.
        EXPECT_EQ(view.m_curSiteType, s->siteType);
        EXPECT_EQ(view.m_curSiteFill, s->siteFill);
    }
}

TEST(ViewState, LayersWrapAtTheMaxLayerOfSystemAndSize) {
    // maxLayer is the highest layer a plane can be stepped to for this structure, in the block
    // when multiple is 1 and in one cell when it is 0.
    struct Case {
        const TestStructure* structure;
        int multiple;
        int maxLayer;
    };
    // Covers a third system, which shares the limits 5 and 3 with the hexagonal one; the cubic
    // structures have 7 and 4, whatever their centering.
    const TestStructure kTetragonal = {"Tetragonal", 2, 1, 0, 0, 0.25, 0, 1, 1, 1.5, 90, 90, 90};
    const Case cases[] = {
        {&kClosePackedCubic, 1, 7},     {&kClosePackedCubic, 0, 4},     {&kPrimitiveCubic, 0, 4},
        {&kClosePackedHexagonal, 1, 5}, {&kClosePackedHexagonal, 0, 3}, {&kTetragonal, 1, 5},
        {&kTetragonal, 0, 3},
    };
    for (const Case& c : cases) {
        for (int plane = 0; plane < 4; ++plane) {
            SCOPED_TRACE(testing::Message()
                         << c.structure->name << ", block " << c.multiple << ", plane " << plane);
            CLatticeView view;
            // Set before Load, so that the structure is handed over with the block already chosen.
            view.m_multipleCells = c.multiple;
            Load(view, *c.structure);
            // A neighbour's layer is moved off its starting value of 1 and looked at again after
            // the steps, to catch stepping that reaches the wrong plane.
            view.m_planeLayer[(plane + 1) % 4] = 2;

            // From the starting layer 1, a maximum of 4 gives 4, 3, 4, 1, 2: the steps cross the
            // wrap downwards and upwards and also make a plain step each way.
            view.PreviousLayer(plane); // a plane that is off steps all the same
            EXPECT_EQ(view.m_planeLayer[plane], c.maxLayer);
            view.PreviousLayer(plane);
            EXPECT_EQ(view.m_planeLayer[plane], c.maxLayer - 1);
            view.NextLayer(plane);
            EXPECT_EQ(view.m_planeLayer[plane], c.maxLayer);
            view.NextLayer(plane);
            EXPECT_EQ(view.m_planeLayer[plane], 1);
            view.NextLayer(plane);
            EXPECT_EQ(view.m_planeLayer[plane], 2);
            EXPECT_EQ(view.m_planeLayer[(plane + 1) % 4], 2) << "another plane's layer moved";
        }
    }
}

// Stepping re-marks the atoms: the marks follow the layer of a plane that is on.
TEST(ViewState, SteppingALayerRemarksThePlanes) {
    CLatticeView view;
    Load(view, kClosePackedCubic);
    // Only plane 0 is on, so an atom is either unmarked with layer 0 or carries the layer of that
    // plane.
    view.m_planeShown[0] = 1;
    view.NextLayer(0);
    ASSERT_EQ(view.m_planeLayer[0], 2);
    int onLayer = 0;
    for (const CAtom* a : view.m_lattice.m_latticeAtoms) {
        EXPECT_TRUE(a->m_planeLayer == 0 || a->m_planeLayer == 2);
        onLayer += a->m_planeLayer == 2;
    }
    // Without this the loop above would also pass if no atom were marked at all.
    EXPECT_GT(onLayer, 0);
    view.PreviousLayer(0);
    EXPECT_EQ(view.m_planeLayer[0], 1);
    // Marks from the layer just left have to be cleared, not merely added to.
    for (const CAtom* a : view.m_lattice.m_latticeAtoms)
        EXPECT_NE(a->m_planeLayer, 2);
}

// A layer kept from the block may lie above the max of one cell: it stays as it
// is until stepped, then Next wraps it to 1 and Previous lowers it by one.
TEST(ViewState, LayerAboveTheMaxAfterLeavingTheBlock) {
    struct Case {
        const TestStructure* structure;
        int layer;
    };
    // Both layers exist in the block, where the limits are 7 and 5, but lie above the single
    // cell's 4 and 3.
    for (const Case& c : {Case{&kClosePackedCubic, 6}, Case{&kClosePackedHexagonal, 5}}) {
        SCOPED_TRACE(c.structure->name);
        CLatticeView view;
        view.m_multipleCells = 1;
        Load(view, *c.structure);
        // Two planes start from the same layer so that each direction can be tried from the
        // untouched value.
        view.m_planeShown[0] = view.m_planeShown[1] = 1;
        view.m_planeLayer[0] = view.m_planeLayer[1] = c.layer;

        view.ToggleMultipleCells();
        ASSERT_EQ(view.m_multipleCells, 0);
        EXPECT_EQ(view.m_planeLayer[0], c.layer);
        EXPECT_EQ(view.m_planeLayer[1], c.layer);

        // For the cubic case 6 goes to 1, not to 7. The wrap has to test for at or above the
        // limit; a test for equality with 4 would let the layer climb on.
        view.NextLayer(0);
        EXPECT_EQ(view.m_planeLayer[0], 1);
        // Previous doesn't clamp to the limit: the cubic layer goes from 6 to 5, still above 4.
        view.PreviousLayer(1);
        EXPECT_EQ(view.m_planeLayer[1], c.layer - 1);
    }
}

TEST(ViewState, SiteOperationsHandOverTheirCodes) {
    // apply is a plain function pointer, which the lambdas in the table convert to because they
    // capture nothing.
    struct Case {
        const char* name;
        void (*apply)(CLatticeView&);
        int siteType, siteFill;
        const wchar_t* siteText;
    };
    // The method picks the fill, 2 and 3 for the two halves and 4 for all, and its argument picks
    // the type, 2 for octahedral and 3 for tetrahedral. Both halves share one text, so only the
    // fill code tells them apart.
    const Case cases[] = {
        {"HideSites", [](CLatticeView& v) { v.HideSites(); }, 0, 0, L""},
        {"HalfI octahedral", [](CLatticeView& v) { v.ShowSitesHalfI(0); }, 2, 2,
         L"Half octahedral"},
        {"HalfI tetrahedral", [](CLatticeView& v) { v.ShowSitesHalfI(1); }, 3, 2,
         L"Half tetrahedral"},
        {"HalfII octahedral", [](CLatticeView& v) { v.ShowSitesHalfII(0); }, 2, 3,
         L"Half octahedral"},
        {"HalfII tetrahedral", [](CLatticeView& v) { v.ShowSitesHalfII(1); }, 3, 3,
         L"Half tetrahedral"},
        {"All octahedral", [](CLatticeView& v) { v.ShowSitesAll(0); }, 2, 4, L"All octahedral"},
        {"All tetrahedral", [](CLatticeView& v) { v.ShowSitesAll(1); }, 3, 4, L"All tetrahedral"},
        // Any non-zero value means tetrahedral.
        {"All, tetrahedral 2", [](CLatticeView& v) { v.ShowSitesAll(2); }, 3, 4,
         L"All tetrahedral"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLatticeView view;
        // Starts from type 3 with fill 1, a pair that is in none of the cases, so each operation
        // has to change something to pass.
        LoadWithTexts(view, kClosePackedCubic);
        // Counted before the operation, because the rebuild replaces the list; changing the sites
        // must leave the number of lattice atoms as it was.
        const std::size_t latticeAtoms = view.m_lattice.m_latticeAtoms.GetCount();
        c.apply(view);
        EXPECT_EQ(view.m_curSiteType, c.siteType);
        EXPECT_EQ(view.m_curSiteFill, c.siteFill);
        // The codes have to reach the lattice as well as the view: the view's copy alone would
        // leave the old sites in the scene.
        EXPECT_EQ(view.m_lattice.m_siteType, c.siteType);
        EXPECT_EQ(view.m_lattice.m_siteFill, c.siteFill);
        EXPECT_EQ(view.m_lattice.GetSiteText(), c.siteText);
        // Site atoms are absent exactly when the type is 0, so this covers both hiding them and
        // filling them.
        EXPECT_EQ(view.m_lattice.m_siteAtoms.IsEmpty(), c.siteType == 0);
        // The same structure, rebuilt.
        EXPECT_EQ(TextsOf(view.m_lattice),
                  std::vector<std::wstring>(std::begin(kTexts), std::end(kTexts)));
        EXPECT_EQ(view.m_lattice.m_system, kClosePackedCubic.system);
        EXPECT_EQ(view.m_lattice.m_centering, kClosePackedCubic.centering);
        EXPECT_EQ(view.m_lattice.m_latticeAtoms.GetCount(), latticeAtoms);
    }
}
