// The control panel on the close packings: planes and sites, halves, octahedral
// holes, the plane rows and their swatches; the upper options; the spin.
#include "AppFixture.h"

#include "ColorDisplayCtrl.h"
#include "LegendOverlay.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QOpenGLWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

int MarkedBy(const CLattice& lattice, int family) {
    int n = 0;
    for (const CAtom* atom : lattice.m_latticeAtoms)
        if (atom->m_plane == family && atom->m_planeLayer != 0)
            ++n;
    return n;
}

int Marked(const CLattice& lattice) {
    int n = 0;
    for (const CAtom* atom : lattice.m_latticeAtoms)
        if (atom->m_plane != 0 || atom->m_planeLayer != 0)
            ++n;
    return n;
}

const QColor kPlaneColours[5] = {QColor(), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                 QColor(255, 255, 0)};

} // namespace

class ControlPanelTest : public FrameTest {
protected:
    QColor Face() const { return Panel().palette().color(QPalette::Button); }
    std::vector<QWidget*> SiteControls() const {
        const CControlView& p = Panel();
        return {p.m_stcSites,  p.m_radTetrahedral, p.m_radOctahedral, p.m_chkHalfI,
                p.m_chkHalfII, p.m_chkAxes,        p.m_chkEdges};
    }
    void ExpectPlanes(std::initializer_list<int> shown) {
        int i = 0;
        for (int on : shown) {
            EXPECT_EQ(View().m_planeShown[i], on) << "plane " << i + 1;
            EXPECT_EQ(Panel().m_chkPlane[i + 1]->isChecked(), on != 0) << "box of plane " << i + 1;
            ++i;
        }
    }
};

TEST_F(ControlPanelTest, SwitchingToSitesHidesThePlanesAndBackShowsPlaneOneOnly) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_chkPlane[2]);
    Click(Panel().m_chkPlane[4]);
    ExpectPlanes({1, 1, 0, 1});
    ASSERT_GT(MarkedBy(View().m_lattice, 2), 0);

    Click(Panel().m_radSites);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(View().m_planeShown[i], 0) << i;
    EXPECT_EQ(Marked(View().m_lattice), 0);
    // The current choice: tetrahedral holes, first half.
    EXPECT_EQ(View().m_lattice.m_siteType, 3);
    EXPECT_EQ(View().m_lattice.m_siteFill, 2);
    EXPECT_FALSE(View().m_lattice.m_siteAtoms.IsEmpty());
    for (QWidget* w : SiteControls())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Panel().m_chkPlane[i]->isEnabled()) << i;
        EXPECT_FALSE(Panel().m_btnPrev[i]->isEnabled()) << i;
        EXPECT_EQ(Panel().m_swatch[i]->m_color, Face()) << i;
    }

    Click(Panel().m_radPlanes);
    ExpectPlanes({1, 0, 0, 0});
    EXPECT_GT(MarkedBy(View().m_lattice, 1), 0);
    EXPECT_EQ(Marked(View().m_lattice), MarkedBy(View().m_lattice, 1));
    EXPECT_EQ(View().m_lattice.m_siteType, 0);
    EXPECT_TRUE(View().m_lattice.m_siteAtoms.IsEmpty());
    for (QWidget* w : SiteControls())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Panel().m_chkPlane[i]->isEnabled()) << i;
    EXPECT_EQ(Panel().m_swatch[1]->m_color, kPlaneColours[1]);
}

// "Lattice planes" chosen again while it is on resets the rows to Plane 1: the view
// must follow the boxes, not keep showing a plane whose box was cleared.
TEST_F(ControlPanelTest, ChoosingLatticePlanesAgainKeepsBoxesAndViewInStep) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_chkPlane[2]);
    ExpectPlanes({1, 1, 0, 0});
    Click(Panel().m_radPlanes);
    ExpectPlanes({1, 0, 0, 0});
    EXPECT_EQ(MarkedBy(View().m_lattice, 2), 0);
    EXPECT_EQ(MarkedBy(View().m_lattice, 5), 0);
    Click(Panel().m_chkPlane[2]); // and the box switches the plane on, not off
    ExpectPlanes({1, 1, 0, 0});
    EXPECT_EQ(Panel().m_swatch[2]->m_color, kPlaneColours[2]);
}

TEST_F(ControlPanelTest, HalvesChooseWhichSitesAreBuilt) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_radSites);
    ASSERT_TRUE(Panel().m_chkHalfI->isChecked());
    ASSERT_FALSE(Panel().m_chkHalfII->isChecked());
    const struct {
        bool halfI, halfII;
        int siteType, siteFill;
        const wchar_t* text;
    } cases[] = {
        {false, true, 3, 3, L"Half tetrahedral"},
        {true, true, 3, 4, L"All tetrahedral"},
        {false, false, 0, 0, L""},
        {true, false, 3, 2, L"Half tetrahedral"},
    };
    size_t all = 0, half = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.halfI) + std::to_string(c.halfII));
        if (Panel().m_chkHalfI->isChecked() != c.halfI)
            Click(Panel().m_chkHalfI);
        if (Panel().m_chkHalfII->isChecked() != c.halfII)
            Click(Panel().m_chkHalfII);
        const CLattice& l = View().m_lattice;
        EXPECT_EQ(l.m_siteType, c.siteType);
        EXPECT_EQ(l.m_siteFill, c.siteFill);
        EXPECT_EQ(View().m_curSiteFill, c.siteFill);
        EXPECT_EQ(l.GetSiteText(), c.text);
        EXPECT_EQ(l.m_siteAtoms.IsEmpty(), c.siteFill == 0);
        if (c.siteFill == 4)
            all = l.m_siteAtoms.GetCount();
        if (c.siteFill == 2)
            half = l.m_siteAtoms.GetCount();
    }
    EXPECT_EQ(all, 2 * half); // eight tetrahedral holes in the cell, four in each half
}

TEST_F(ControlPanelTest, OctahedralRebuildsAtOnceAndTetrahedralBack) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_radSites);
    Click(Panel().m_chkHalfII); // both halves
    Click(Panel().m_radOctahedral);
    EXPECT_EQ(View().m_lattice.m_siteType, 2);
    EXPECT_EQ(View().m_lattice.m_siteFill, 4);
    EXPECT_EQ(View().m_lattice.GetSiteText(), L"All octahedral");
    EXPECT_FALSE(View().m_lattice.m_siteAtoms.IsEmpty());
    Click(Panel().m_radTetrahedral);
    EXPECT_EQ(View().m_lattice.m_siteType, 3);
    EXPECT_EQ(View().m_lattice.GetSiteText(), L"All tetrahedral");
}

TEST_F(ControlPanelTest, HexagonalPackingOffersPlaneOneOnly) {
    Trigger(QStringLiteral("LoadClosePackedHexagonal"));
    EXPECT_EQ(Panel().m_morePlanes, 0);
    EXPECT_TRUE(Panel().m_chkPlane[1]->isEnabled());
    EXPECT_TRUE(Panel().m_swatch[1]->isEnabled());
    EXPECT_EQ(Panel().m_swatch[1]->m_color, kPlaneColours[1]);
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Panel().m_chkPlane[i]->isEnabled());
        EXPECT_FALSE(Panel().m_swatch[i]->isEnabled());
        EXPECT_FALSE(Panel().m_btnPrev[i]->isEnabled());
        EXPECT_FALSE(Panel().m_btnNext[i]->isEnabled());
        EXPECT_EQ(Panel().m_swatch[i]->m_color, Face());
    }
    // Back on the cubic packing the rows are offered again.
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(Panel().m_chkPlane[i]->isEnabled()) << i;
}

// A plane box colours its swatch and enables its buttons; the swatch paints its
// colour inside a dark frame while enabled, a frame of the panel's colour otherwise.
TEST_F(ControlPanelTest, PlaneBoxesColourTheirSwatches) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Panel().m_swatch[i]->m_color, Face());
        Click(Panel().m_chkPlane[i]);
        EXPECT_EQ(View().m_planeShown[i - 1], 1);
        EXPECT_GT(MarkedBy(View().m_lattice, i) + MarkedBy(View().m_lattice, 5), 0);
        EXPECT_EQ(Panel().m_swatch[i]->m_color, kPlaneColours[i]);
        EXPECT_TRUE(Panel().m_btnPrev[i]->isEnabled());
        EXPECT_TRUE(Panel().m_btnNext[i]->isEnabled());
        const QImage on = Panel().m_swatch[i]->grab().toImage();
        ASSERT_FALSE(on.isNull());
        EXPECT_EQ(on.pixelColor(on.width() / 2, on.height() / 2), kPlaneColours[i]);
        EXPECT_EQ(on.pixelColor(0, 0), Panel().palette().color(QPalette::WindowText));

        Click(Panel().m_chkPlane[i]);
        EXPECT_EQ(View().m_planeShown[i - 1], 0);
        EXPECT_EQ(Panel().m_swatch[i]->m_color, Face());
        EXPECT_FALSE(Panel().m_btnPrev[i]->isEnabled());
        EXPECT_FALSE(Panel().m_btnNext[i]->isEnabled());
    }
    Trigger(QStringLiteral("LoadCopper")); // everything below is disabled again
    const QImage off = Panel().m_swatch[2]->grab().toImage();
    EXPECT_EQ(off.pixelColor(0, 0), Face());
    EXPECT_EQ(off.pixelColor(off.width() / 2, off.height() / 2), Face());
}

namespace {

// Chooses a colour scheme in the Preferences dialog, opened by its command, and
// presses OK; false when no dialog opened or it had no such scheme.
bool ChooseScheme(CMainFrame& frame, int scheme) {
    bool chosen = false;
    const bool shown =
        ActOnModalOpenedBy([&] { frame.Action(32771)->trigger(); }, // Preferences
                           [&](QDialog& dialog) {
                               auto* radio = dialog.findChild<QRadioButton*>(
                                   QStringLiteral("m_radScheme%1").arg(scheme));
                               auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
                               if (!radio || !ok)
                                   return;
                               radio->click();
                               ok->click();
                               chosen = true;
                           });
    return shown && chosen;
}

} // namespace

// The plane swatches and the legend show the plane colours of the scheme
// chosen in Preferences: the swatches of the planes on at once, a plane switched
// on later in the scheme's colour, and the start colours again with the first
// scheme.
TEST_F(ControlPanelTest, SwatchesAndLegendFollowTheSchemesPlaneColours) {
    const QColor okabeIto[5] = {QColor(), QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x9E, 0x73),
                                QColor(0x00, 0x72, 0xB2), QColor(0xF0, 0xE4, 0x42)};
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    Click(Panel().m_chkPlane[2]);
    Click(Panel().m_chkPlane[3]);
    auto legendCount = [this](QColor c) {
        const QImage frame = View().grabFramebuffer();
        const QRect box =
            LegendRect(LegendEntries(View().CurrentFrame()), View().devicePixelRatioF());
        return CountExact(frame.copy(box), c, 2);
    };
    struct Step {
        int scheme;
        const QColor* colours;
    };
    for (const Step step : {Step{kColourBlindSafeScheme, okabeIto}, Step{0, kPlaneColours}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << step.scheme);
        ASSERT_TRUE(ChooseScheme(*Frame(), step.scheme));
        ASSERT_EQ(View().m_colorScheme, step.scheme);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Panel().m_swatch[i]->m_color, step.colours[i]);
            const QImage swatch = Panel().m_swatch[i]->grab().toImage();
            EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), step.colours[i]);
            EXPECT_GT(legendCount(step.colours[i]), 10);
        }
        EXPECT_EQ(Panel().m_swatch[4]->m_color, Face());
        Click(Panel().m_chkPlane[4]);
        EXPECT_EQ(Panel().m_swatch[4]->m_color, step.colours[4]);
        EXPECT_GT(legendCount(step.colours[4]), 10);
        Click(Panel().m_chkPlane[4]);
    }
}

// The "<" and ">" of each row step that plane's layer (one cubic cell: 1 to 4).
TEST_F(ControlPanelTest, LayerButtonsStepTheirOwnPlane) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        if (!Panel().m_chkPlane[i]->isChecked())
            Click(Panel().m_chkPlane[i]);
        Click(Panel().m_btnNext[i]);
        EXPECT_EQ(View().m_planeLayer[i - 1], 2);
        Click(Panel().m_btnPrev[i]);
        Click(Panel().m_btnPrev[i]);
        EXPECT_EQ(View().m_planeLayer[i - 1], 4);
        for (int other = i; other < 4; ++other) // the planes not stepped yet
            EXPECT_EQ(View().m_planeLayer[other], 1) << "plane " << other + 1;
    }
}

// The upper boxes flip their flags, rebuild where they must, and are never disabled.
TEST_F(ControlPanelTest, UpperOptionsFlipTheirFlags) {
    const struct {
        const char* name;
        QCheckBox* CControlView::*box;
        int CLatticeView::*flag;
    } options[] = {
        {"multiple cells", &CControlView::m_chkMultipleCells, &CLatticeView::m_multipleCells},
        {"large atoms", &CControlView::m_chkLargeAtoms, &CLatticeView::m_largeAtoms},
        {"highlight", &CControlView::m_chkHighlight, &CLatticeView::m_showHighlight},
        {"rods", &CControlView::m_chkRods, &CLatticeView::m_showRods},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.name);
        const int before = View().*o.flag;
        Click(Panel().*o.box);
        EXPECT_EQ(View().*o.flag, !before);
        EXPECT_EQ((Panel().*o.box)->isChecked(), View().*o.flag != 0);
        Click(Panel().*o.box);
        EXPECT_EQ(View().*o.flag, before);
    }
    // The block of eight cells is built at once: eight cells of 8 corners each.
    Click(Panel().m_chkMultipleCells);
    EXPECT_EQ(View().m_lattice.m_latticeAtoms.GetCount(), 64u);

    // Axes and edges, live on the packing's sites.
    Trigger(QStringLiteral("LoadClosePackedHexagonal"));
    Click(Panel().m_radSites);
    for (auto flag : {&CLatticeView::m_showAxes, &CLatticeView::m_showEdges}) {
        QCheckBox* box = flag == &CLatticeView::m_showAxes ? Panel().m_chkAxes : Panel().m_chkEdges;
        Click(box);
        EXPECT_EQ(View().*flag, 1);
        Click(box);
        EXPECT_EQ(View().*flag, 0);
    }
    Trigger(QStringLiteral("LoadBerylliumOxide"));
    for (QCheckBox* box : {Panel().m_chkMultipleCells, Panel().m_chkLargeAtoms,
                           Panel().m_chkHighlight, Panel().m_chkRods})
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
}

// The spin goes on when the panel is clicked, and the keyboard focus stays where it was.
TEST_F(ControlPanelTest, ClickOnThePanelDoesNotStopTheSpin) {
    Activate();
    int frames = 0;
    QObject::connect(View().Surface(), &QOpenGLWindow::frameSwapped, [&] { ++frames; });
    Trigger(QStringLiteral("command32772"));
    ASSERT_EQ(View().m_animating, 1);
    ASSERT_TRUE(WaitFor([&] { return frames >= 3; }));
    QWidget* focus = QApplication::focusWidget();

    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, QPoint(4, 4));
    Click(Panel().m_chkHighlight);
    EXPECT_EQ(View().m_animating, 1);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(QApplication::activeWindow(), Frame());
    frames = 0;
    EXPECT_TRUE(WaitFor([&] { return frames >= 3; })) << frames;
    // Each frame turns the scene a little further.
    const float turned = View().m_rotation[0];
    EXPECT_TRUE(WaitFor([&] { return View().m_rotation[0] != turned; }));
    Trigger(QStringLiteral("command32773"));
    EXPECT_EQ(View().m_animating, 0);
}
