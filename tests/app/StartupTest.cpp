// What the program shows when it starts with no arguments and no earlier settings.
#include "AppFixture.h"

#include "ColorDisplayCtrl.h"
#include "SymbolFont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// Tests a 4 by 4 matrix stored as 16 floats in a row. The diagonal lies at indices 0, 5, 10 and
// 15, the multiples of 5, so the result is the same for row or column order. The comparison is
// exact: a matrix that has picked up rounding error, say 0.9999999 on the diagonal, is not
// accepted.
bool IsIdentity(const float m[16]) {
    for (int i = 0; i < 16; ++i)
        if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            return false;
    return true;
}

} // namespace

using StartupTest = FrameTest;

TEST_F(StartupTest, ShowsPrimitiveCubicWithItsRelations) {
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("Orbilite"));
    EXPECT_TRUE(Frame()->isVisible());

    const CControlView& panel = Panel();
    EXPECT_EQ(panel.m_stcName->text(), QStringLiteral("Primitive cubic"));
    EXPECT_EQ(panel.m_stcAxes->text(), QStringLiteral("a = b = c"));
    // The angles label holds two strings: the source with the Latin letters a, b and g, and the
    // shown text with alpha, beta and gamma in their place. Checking both pins the mapping, which
    // leaves the digits and the degree sign alone.
    EXPECT_EQ(panel.m_stcAngles->SymbolSource(), QString::fromUtf8("a = b = g = 90\u00B0"));
    EXPECT_EQ(panel.m_stcAngles->text(), QString::fromUtf8("\u03B1 = \u03B2 = \u03B3 = 90\u00B0"));

    const CLatticeView& view = View();
    EXPECT_EQ(view.m_lattice.m_name, L"Primitive cubic");
    EXPECT_EQ(view.m_lattice.m_system, 1);
    EXPECT_EQ(view.m_lattice.m_centering, 1);
    EXPECT_EQ(view.m_lattice.m_latticeAtoms.GetCount(), 8u); // the corners of one cell
    EXPECT_TRUE(view.m_lattice.m_siteAtoms.IsEmpty());
    EXPECT_EQ(view.m_closePacked, 0);
    EXPECT_EQ(view.m_presetAngles[0], 15);
    EXPECT_EQ(view.m_presetAngles[1], 135);
    EXPECT_EQ(view.m_presetAngles[2], 0);
    EXPECT_EQ(view.m_distance, -10.0f);
    // The preset angles of 15 and 135 are kept apart from this matrix, which is still the identity
    // although they are not zero.
    EXPECT_TRUE(IsIdentity(view.m_rotation));
    EXPECT_EQ(view.m_animating, 0);

    // The idle prompt of the status bar.
    const QLabel* idle = Frame()->statusBar()->findChild<QLabel*>();
    // The search gives no object name, so it relies on the idle prompt being the label that the
    // status bar yields. The assertion ends the test before a null pointer is used below.
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->text(), QStringLiteral("For Help, press F1."));
    // Qt reports a widget as visible only when its parents are shown too, and a temporary status
    // message hides ordinary status bar widgets, hence the check for an empty message as well.
    EXPECT_TRUE(idle->isVisible());
    EXPECT_TRUE(Frame()->statusBar()->currentMessage().isEmpty());
}

// The check boxes start in step with the flags they flip, and the lower half is
// off until a close packing is chosen.
TEST_F(StartupTest, PanelStartsInStepWithTheView) {
    const CControlView& panel = Panel();
    const CLatticeView& view = View();
    // Each row pairs a box with a copy of its flag, taken when the table is built. That is enough
    // here, as nothing is clicked during the test.
    const struct {
        QCheckBox* box;
        int flag;
    } options[] = {
        {panel.m_chkMultipleCells, view.m_multipleCells},
        {panel.m_chkLargeAtoms, view.m_largeAtoms},
        {panel.m_chkHighlight, view.m_showHighlight},
        {panel.m_chkRods, view.m_showRods},
        {panel.m_chkAxes, view.m_showAxes},
        {panel.m_chkEdges, view.m_showEdges},
    };
    for (const auto& option : options) {
        SCOPED_TRACE(option.box->objectName().toStdString());
        // The flags are ints, so they are turned into a bool before the comparison.
        EXPECT_EQ(option.box->isChecked(), option.flag != 0);
    }
    for (const QCheckBox* upper :
         {panel.m_chkMultipleCells, panel.m_chkLargeAtoms, panel.m_chkHighlight, panel.m_chkRods})
        EXPECT_TRUE(upper->isEnabled()) << upper->objectName().toStdString();
    EXPECT_TRUE(panel.m_chkLargeAtoms->isChecked());
    EXPECT_TRUE(panel.m_chkRods->isChecked());
    EXPECT_TRUE(panel.m_radPlanes->isChecked());
    EXPECT_FALSE(panel.m_radSites->isChecked());
    EXPECT_TRUE(panel.m_radTetrahedral->isChecked());
    EXPECT_FALSE(panel.m_radOctahedral->isChecked());
    EXPECT_TRUE(panel.m_chkHalfI->isChecked());
    EXPECT_FALSE(panel.m_chkHalfII->isChecked());
    EXPECT_TRUE(panel.m_chkPlane[1]->isChecked());

    // The button colour of the panel's own palette, read at run time so that the test holds under
    // any desktop theme. Disabled swatches must carry it instead of a plane's colour.
    const QColor face = panel.palette().color(QPalette::Button);
    const QWidget* lower[] = {panel.m_stcShow,  panel.m_radPlanes,      panel.m_radSites,
                              panel.m_stcSites, panel.m_radTetrahedral, panel.m_radOctahedral,
                              panel.m_chkHalfI, panel.m_chkHalfII,      panel.m_chkAxes,
                              panel.m_chkEdges};
    for (const QWidget* w : lower)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The plane arrays are used with indices 1 to 4, matching the numbers in the captions; index 0
    // is left out.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(panel.m_chkPlane[i]->isEnabled());
        EXPECT_FALSE(panel.m_swatch[i]->isEnabled());
        EXPECT_FALSE(panel.m_btnPrev[i]->isEnabled());
        EXPECT_FALSE(panel.m_btnNext[i]->isEnabled());
        EXPECT_EQ(panel.m_swatch[i]->m_color, face);
    }
    EXPECT_EQ(panel.m_morePlanes, 1);
}

// Every control of the form is found by its member name, with its text (the
// radio buttons' with their mnemonics).
TEST_F(StartupTest, ControlsCarryTheirNamesAndTexts) {
    const struct {
        const char* name;
        const char* text;
    } controls[] = {
        {"m_chkMultipleCells", "Show multiple cells"},
        {"m_chkLargeAtoms", "Show large atoms"},
        {"m_chkHighlight", "Show highlight"},
        {"m_chkRods", "Show rods"},
        {"m_stcShow", "Show:"},
        {"m_radPlanes", "Lattice pla&nes"},
        {"m_radSites", "&Interstitial sites"},
        {"m_chkPlane1", "Plane 1"},
        {"m_chkPlane2", "Plane 2"},
        {"m_chkPlane3", "Plane 3"},
        {"m_chkPlane4", "Plane 4"},
        {"m_btnPrev1", "<"},
        {"m_btnNext4", ">"},
        {"m_stcSites", "Interstitial sites:"},
        {"m_radTetrahedral", "&Tetrahedral"},
        {"m_radOctahedral", "&Octahedral"},
        {"m_chkHalfI", "Show half I"},
        {"m_chkHalfII", "Show half II"},
        {"m_chkAxes", "Show axes"},
        {"m_chkEdges", "Show edges"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // The lookup goes by Qt object name and searches nested children too.
        const QWidget* w = Panel().findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        // QLabel and QAbstractButton each have their own text(), with no common base that offers
        // it. A row of the table may therefore name only a label or a button; for another kind of
        // widget the second cast would give null.
        const QString text = qobject_cast<const QLabel*>(w)
                                 ? qobject_cast<const QLabel*>(w)->text()
                                 : qobject_cast<const QAbstractButton*>(w)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    // These are checked for presence alone: the first three show text that belongs to the current
    // lattice, and the swatches show a colour.
    for (const char* name : {"m_stcName", "m_stcAngles", "m_stcAxes", "m_swatch1", "m_swatch4"})
        EXPECT_NE(Panel().findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}
