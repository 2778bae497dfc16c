// Every structure command, checked against the documented tables as read here:
// what it leaves in the lattice, the view, the camera, the planes and the panel.
#include "AppFixture.h"
#include "ExpectedCatalogue.h"

#include "ColorDisplayCtrl.h"
#include "SymbolFont.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

std::wstring Wide(const char* utf8) {
    return QString::fromUtf8(utf8).toStdWString();
}

// The entries 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix. The comparison is exact, so a
// rotation turned back by arithmetic, with a rounding error left, does not count as reset.
bool IsIdentity(const float m[16]) {
    for (int i = 0; i < 16; ++i)
        if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            return false;
    return true;
}

// Atoms marked by each plane family (index 1 to 5), and atoms on some layer.
struct Marks {
    // Element 0 counts the atoms whose m_plane is 0, which in a structure that is not a packing
    // have to be all of them.
    int family[6] = {};
    int layered = 0;
};
Marks MarksOf(const CLattice& lattice) {
    Marks m;
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        // The check keeps the index inside the array. An atom with a plane outside 0 to 5 enters
        // no family, so the comparison of family[0] with the atom count would show it.
        if (atom->m_plane >= 0 && atom->m_plane <= 5)
            ++m.family[atom->m_plane];
        if (atom->m_planeLayer != 0)
            ++m.layered;
    }
    return m;
}

// Checks the whole camera: the angles differ by preset, while the spin angles, the distance and
// the rotation have to be back at the same values for each of them.
void ExpectPreset(const CLatticeView& view, Preset preset) {
    const double home[3] = {15, 135, 0}, vertex[3] = {54.46232220803, 135, 0}, edge[3] = {0, 90, 0};
    // A preset that is neither Home nor Vertex is compared with the edge angles.
    const double* angles = preset == Preset::Home ? home : preset == Preset::Vertex ? vertex : edge;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(view.m_presetAngles[i], angles[i]) << "preset angle " << i;
        EXPECT_EQ(view.m_spinAngles[i], 0) << "spin angle " << i;
    }
    EXPECT_EQ(view.m_distance, -10.0f);
    EXPECT_TRUE(IsIdentity(view.m_rotation));
}

} // namespace

class CatalogueTest : public FrameTest {
protected:
    // A packing with planes 2 and 3 switched on, plane 2 stepped to layer 2, and the
    // camera turned and zoomed: what the next structure must clear.
    void Disturb() {
        // The order matters: the plane boxes are enabled only for a packing, and a plane's Next
        // button only once its box is checked. The panel's arrays count planes from 1 and the
        // view's from 0, so m_chkPlane[2] answers to m_planeShown[1].
        Trigger(QStringLiteral("LoadClosePackedCubic"));
        Click(Panel().m_chkPlane[2]);
        Click(Panel().m_chkPlane[3]);
        Click(Panel().m_btnNext[2]);
        ASSERT_EQ(View().m_planeShown[1], 1);
        ASSERT_EQ(View().m_planeShown[2], 1);
        ASSERT_EQ(View().m_planeLayer[1], 2);
        ASSERT_GT(MarksOf(View().m_lattice).layered, 0);
        View().ZoomIn();
        // A spin angle of 40 and a matrix entry of 0.25 are values that ExpectPreset refuses, so a
        // load that left the camera alone would fail there.
        View().m_spinAngles[0] = 40;
        View().m_rotation[1] = 0.25f;
    }
    // With a lookup that returns null the view finds no panel, so a load shows what the view
    // decides by itself. AttachPanel has to follow before a test relies on the panel's choices
    // again.
    void DetachPanel() {
        View().SetControlPanelLookup([]() -> CControlView* { return nullptr; });
    }
    void AttachPanel() {
        View().SetControlPanelLookup([this] { return Frame()->ControlPanel(); });
    }
};

// Each row starts from the same disturbed scene, so a value that is right afterwards was set by
// the load and not left over from the row before.
TEST_F(CatalogueTest, EveryCommandLoadsItsRowAndResetsTheScene) {
    // The count comes first, since the loop would pass without checking anything if the table were
    // empty.
    ASSERT_EQ(ExpectedCatalogue().size(), 44u);
    for (const ExpectedStructure& s : ExpectedCatalogue()) {
        SCOPED_TRACE(s.entry);
        Disturb();
        // The assertions in Disturb leave only Disturb, so the test has to stop here itself;
        // otherwise it would judge a load from a scene that was never disturbed.
        if (HasFatalFailure())
            return;
        Trigger(QString::fromLatin1(s.entry));

        const CLatticeView& view = View();
        const CLattice& l = view.m_lattice;
        EXPECT_EQ(l.m_name, Wide(s.name));
        EXPECT_EQ(l.m_formula, Wide(s.formula));
        EXPECT_EQ(l.m_latticeLabel, Wide(s.latticeLabel));
        EXPECT_EQ(l.m_siteLabel, Wide(s.siteLabel));
        EXPECT_EQ(l.m_mineral, Wide(s.mineral));
        EXPECT_EQ(l.m_structure, Wide(s.structure));
        EXPECT_EQ(l.m_imageFile, Wide(s.imageFile));
        EXPECT_EQ(l.m_caption, Wide(s.caption));
        EXPECT_EQ(l.m_system, s.system);
        EXPECT_EQ(l.m_centering, s.centering);
        EXPECT_DOUBLE_EQ(l.m_latticeRadius, s.latticeRadius);
        EXPECT_DOUBLE_EQ(l.m_siteRadius, s.siteRadius);
        EXPECT_DOUBLE_EQ(l.m_a, s.a);
        EXPECT_DOUBLE_EQ(l.m_b, s.b);
        EXPECT_DOUBLE_EQ(l.m_c, s.c);
        EXPECT_DOUBLE_EQ(l.m_alpha, s.alpha);
        EXPECT_DOUBLE_EQ(l.m_beta, s.beta);
        EXPECT_DOUBLE_EQ(l.m_gamma, s.gamma);
        EXPECT_EQ(l.GetShownLatticeText(), Wide(s.latticeText));
        ExpectPreset(view, s.preset);

        const CControlView& panel = Panel();
        EXPECT_EQ(panel.m_stcName->text(), QString::fromUtf8(s.name));
        EXPECT_EQ(panel.m_stcAxes->SymbolSource(), QString::fromUtf8(s.axes));
        EXPECT_EQ(panel.m_stcAxes->text(), QString::fromUtf8(s.axesShown));
        EXPECT_EQ(panel.m_stcAngles->SymbolSource(), QString::fromUtf8(s.angles));
        EXPECT_EQ(panel.m_stcAngles->text(), QString::fromUtf8(s.greek));

        const Marks marks = MarksOf(l);
        // A negative siteType marks the row of a packing. Its sites depend on the panel and on the
        // structure before, so the row's own site columns are not read in that case.
        const bool packing = s.siteType < 0;
        if (!packing) {
            EXPECT_EQ(l.m_siteType, s.siteType);
            EXPECT_EQ(l.m_siteFill, s.siteFill);
            EXPECT_EQ(view.m_curSiteType, s.siteType);
            EXPECT_EQ(view.m_curSiteFill, s.siteFill);
            EXPECT_EQ(l.GetSiteText(), Wide(s.siteText));
            // Type 0 means no sites, and only then may the list of site atoms be empty.
            EXPECT_EQ(l.m_siteAtoms.IsEmpty(), s.siteType == 0);
            EXPECT_EQ(view.m_closePacked, 0);
            // Disturb left planes 2 and 3 on, so zeros here show that the load switched them off.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(view.m_planeShown[i], 0) << "plane " << i + 1;
            EXPECT_EQ(view.m_planeLayer[1], 2); // stepped by the user: kept
            // The layer number kept above marks no atom by itself: with no plane shown, no atom
            // may carry a layer.
            EXPECT_EQ(marks.layered, 0);
            EXPECT_EQ(marks.family[0], int(l.m_latticeAtoms.GetCount()));
            EXPECT_EQ(panel.m_morePlanes, 1); // left as the packing before set it
            for (const QWidget* w : std::initializer_list<const QWidget*>{
                     panel.m_stcShow, panel.m_radPlanes, panel.m_radSites, panel.m_radTetrahedral,
                     panel.m_chkHalfI, panel.m_chkEdges})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            for (int i = 1; i <= 4; ++i) {
                EXPECT_FALSE(panel.m_chkPlane[i]->isEnabled()) << i;
                EXPECT_FALSE(panel.m_btnNext[i]->isEnabled()) << i;
            }
        } else {
            // The panel shows the lattice planes (its choice since start-up): plane 1
            // at layer 1, no sites.
            EXPECT_EQ(view.m_closePacked, 1);
            EXPECT_EQ(l.m_siteType, 0);
            EXPECT_TRUE(l.m_siteAtoms.IsEmpty());
            EXPECT_EQ(l.GetSiteText(), L"");
            const int shown[4] = {1, 0, 0, 0};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(view.m_planeShown[i], shown[i]) << "plane " << i + 1;
                EXPECT_EQ(view.m_planeLayer[i], 1) << "layer of plane " << i + 1;
            }
            EXPECT_GT(marks.family[1], 0);
            // The counts cannot be negative, so a sum of 0 means that each of the four families is
            // empty.
            EXPECT_EQ(marks.family[2] + marks.family[3] + marks.family[4] + marks.family[5], 0);
            EXPECT_EQ(panel.m_morePlanes, s.morePlanes);
            EXPECT_TRUE(panel.m_stcShow->isEnabled());
            EXPECT_TRUE(panel.m_radPlanes->isEnabled());
            EXPECT_TRUE(panel.m_radSites->isEnabled());
            EXPECT_TRUE(panel.m_chkPlane[1]->isEnabled());
            EXPECT_TRUE(panel.m_chkPlane[1]->isChecked());
            EXPECT_TRUE(panel.m_btnNext[1]->isEnabled());
            // Where morePlanes is 1 the boxes of planes 2 to 4 can be used but start unchecked,
            // and an unchecked plane has no layer to step, so its Next button stays disabled in
            // either case.
            for (int i = 2; i <= 4; ++i) {
                EXPECT_EQ(panel.m_chkPlane[i]->isEnabled(), s.morePlanes == 1) << i;
                EXPECT_FALSE(panel.m_chkPlane[i]->isChecked()) << i;
                EXPECT_FALSE(panel.m_btnNext[i]->isEnabled()) << i;
            }
            // The kind of site can be chosen only after m_radSites, which is enabled above but not
            // selected.
            EXPECT_FALSE(panel.m_radTetrahedral->isEnabled());
        }
    }
}

// The sites last handed to the view carry over into a packing; with none, it gets
// tetrahedral sites, one of each. (The panel, detached here, would then put its
// own choice in their place.)
TEST_F(CatalogueTest, PackingTakesOverTheSitesOfThePreviousStructure) {
    // Sodium chloride leaves type 2 with fill 4, and the cubic packing after it keeps both.
    // Aluminum follows a row of type 2 yet ends with type 3 and fill 1, so an element without
    // sites clears what was handed over earlier.
    const struct {
        const char* before;
        const char* packing;
        int siteType, siteFill;
        bool sites; // a hexagonal lattice has no cubic holes
    } cases[] = {
        {"LoadSodiumChloride", "LoadClosePackedCubic", 2, 4, true},
        {"LoadPrimitiveTetragonal", "LoadClosePackedCubic", 3, 1, true},
        {"LoadCesiumIodide", "LoadClosePackedHexagonal", 1, 1, false},
        {"LoadCesiumChloride", "LoadClosePackedCubic", 1, 1, true},
        {"LoadCadmiumIodide", "LoadClosePackedHexagonal", 2, 2, true},
        {"LoadAluminum", "LoadClosePackedHexagonal", 3, 1, true},
    };
    DetachPanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.packing);
        Trigger(QString::fromLatin1(c.before));
        Trigger(QString::fromLatin1(c.packing));
        EXPECT_EQ(View().m_curSiteType, c.siteType);
        EXPECT_EQ(View().m_curSiteFill, c.siteFill);
        EXPECT_EQ(View().m_lattice.m_siteType, c.siteType);
        EXPECT_EQ(View().m_lattice.m_siteFill, c.siteFill);
        // The type and fill are kept even where no hole of that type exists: cesium iodide's 1 and
        // 1 stay set in the hexagonal packing, but no site atoms are made.
        EXPECT_EQ(View().m_lattice.m_siteAtoms.IsEmpty(), !c.sites);
        // The radii are the same for both packings and for each kind of site: the first is a
        // quarter of the square root of 2, and the second is 0.5 less the first.
        EXPECT_DOUBLE_EQ(View().m_lattice.m_latticeRadius, 0.3535533905932738);
        EXPECT_DOUBLE_EQ(View().m_lattice.m_siteRadius, 0.1464466094067262);
    }
    AttachPanel();

    // With the panel on "Interstitial sites", its own choice is what stays.
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    // The sites have to be chosen before their kind, because the buttons for the kind are disabled
    // while the panel shows the lattice planes.
    Click(Panel().m_radSites);
    Click(Panel().m_radOctahedral);
    Click(Panel().m_chkHalfI);  // off
    Click(Panel().m_chkHalfII); // on
    Trigger(QStringLiteral("LoadSodiumChloride"));
    Trigger(QStringLiteral("LoadClosePackedHexagonal"));
    EXPECT_EQ(View().m_lattice.m_siteType, 2);
    // Half II alone is fill 3. Sodium chloride, loaded in between, hands over type 2 with fill 4,
    // so a 3 here can only come from the panel.
    EXPECT_EQ(View().m_lattice.m_siteFill, 3);
    EXPECT_EQ(View().m_lattice.GetSiteText(), L"Half octahedral");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(View().m_planeShown[i], 0) << i;
    EXPECT_TRUE(Panel().m_radOctahedral->isEnabled());
    EXPECT_FALSE(Panel().m_chkPlane[1]->isEnabled());
}

// An element after a Bravais lattice clears the relation texts; choosing the shown
// structure again runs the whole protocol again.
TEST_F(CatalogueTest, EntriesRewriteThePanelTextsAndRunAgainWhenRepeated) {
    // A Bravais lattice goes first so that both relation labels hold text; otherwise the empty
    // labels after Gold would prove nothing.
    Trigger(QStringLiteral("LoadPrimitiveHexagonal"));
    EXPECT_EQ(Panel().m_stcAxes->text(), QString::fromUtf8("a = b \u2260 c"));
    EXPECT_EQ(Panel().m_stcAngles->text(),
              QString::fromUtf8("\u03B1 = \u03B2 = 90\u00B0, \u03B3 = 120\u00B0"));
    Trigger(QStringLiteral("LoadGold"));
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Gold"));
    EXPECT_TRUE(Panel().m_stcAxes->text().isEmpty());
    EXPECT_TRUE(Panel().m_stcAngles->text().isEmpty());
    EXPECT_TRUE(Panel().m_stcAngles->SymbolSource().isEmpty());

    View().ZoomOut();
    // Gold is already on show and its home angle is 135, so the 10 would still be there if
    // choosing the same structure again were skipped as no change.
    View().m_presetAngles[1] = 10;
    Trigger(QStringLiteral("LoadGold"));
    ExpectPreset(View(), Preset::Home);

    // A structure change keeps the spin and the display options.
    View().StartAnimation();
    // Each click moves an option away from its start value, multiple cells to 1 and large atoms to
    // 0, so a load that went back to the start values would fail below.
    Click(Panel().m_chkMultipleCells);
    Click(Panel().m_chkLargeAtoms);
    Trigger(QStringLiteral("LoadIron"));
    EXPECT_EQ(View().m_animating, 1);
    EXPECT_EQ(View().m_multipleCells, 1);
    EXPECT_EQ(View().m_largeAtoms, 0);
    EXPECT_TRUE(Panel().m_chkMultipleCells->isChecked());
    // TearDown only hides the frame, so the test ends the spin itself.
    View().StopAnimation();
}
