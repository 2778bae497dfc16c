// The Miller planes window with real clicks and keys through the X server: opened
// from the panel, its switch, an index box's arrows and typed values (all zero
// refused), the layer buttons, the spacing and the points of the layer, the
// four-index box on hexagonal axes, and the plane turned to face the viewer from
// its button and from Ctrl+N in the main window.
#include "MillerPlaneDlg.h"
#include "XServerInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>

class MillerPanelTest : public XServerInputTest {
protected:
    void TearDown() override {
        if (CMillerPlaneDlg* dialog = Panel().MillerPlanes())
            dialog->hide(); // a window of its own: it must not lie over the next test's
        XServerInputTest::TearDown();
    }
    // Opens the window with a click on the panel's button, and gives it the keys.
    CMillerPlaneDlg& Open() {
        ClickMiddleOf(*Panel().m_btnMiller);
        EXPECT_TRUE(
            WaitFor([&] { return Panel().MillerPlanes() && Panel().MillerPlanes()->isVisible(); }));
        CMillerPlaneDlg& dialog = *Panel().MillerPlanes();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 QString::number(dialog.winId())});
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        return dialog;
    }
    // A click on a check box's box, which a click beyond its text would miss.
    void ClickCheck(const QCheckBox& box) {
        PointAt(box, QPointF(8, box.height() / 2.0));
        Run(QStringLiteral("click 1"));
    }
    // A click on a spin box's up or down arrow, at its right end.
    void ClickArrow(const QSpinBox& box, bool up) {
        PointAt(box, QPointF(box.width() - 6, up ? box.height() / 4.0 : box.height() * 3 / 4.0));
        Run(QStringLiteral("click 1"));
    }
    // Selects the box's text with a click and Ctrl+A and types over it.
    void Type(const QSpinBox& box, const QString& text) {
        ClickMiddleOf(box);
        Run(QStringLiteral("key ctrl+a"));
        Run(QStringLiteral("type ") + text);
    }
    bool Indices(int h, int k, int l) const {
        const MillerIndices& m = View().m_miller;
        return m.h == h && m.k == k && m.l == l;
    }
    // The family's normal in eye space, under the camera of a frame drawn now.
    std::array<double, 3> EyeNormal() {
        View().grabFramebuffer();
        const float* mv = View().CurrentFrame().camera.modelView;
        const CPos n = MillerNormal(View().m_lattice, View().m_miller);
        std::array<double, 3> eye{};
        for (int row = 0; row < 3; ++row)
            eye[size_t(row)] = mv[row] * n.x + mv[4 + row] * n.y + mv[8 + row] * n.z;
        return eye;
    }
};

// Iron is body-centred cubic, a = 2.8664 angstrom: (1 1 0) has d = a / sqrt 2 =
// 2.0269 angstrom, layer 0 is the edge through the origin (2 points) and layer 1
// the diagonal plane with four corners and the body centre.
TEST_F(MillerPanelTest, ControlsActOnTheViewAndShowTheSpacingAndThePoints) {
    Trigger(QStringLiteral("LoadIron"));
    CMillerPlaneDlg& d = Open();
    ASSERT_TRUE(Indices(1, 0, 0));
    EXPECT_FALSE(d.m_btnMillerNormal->isEnabled());
    EXPECT_FALSE(Frame()->Action(32860)->isEnabled()) << "View along plane normal needs a plane";

    ClickCheck(*d.m_chkMiller);
    ASSERT_TRUE(WaitFor([&] { return View().m_millerShown == 1; }));
    EXPECT_TRUE(d.m_chkMiller->isChecked());
    EXPECT_TRUE(d.m_btnMillerNormal->isEnabled());
    EXPECT_TRUE(Frame()->Action(32860)->isEnabled());
    EXPECT_EQ(d.m_stcMillerSpacing->text(),
              QStringLiteral("d = 2.8664 \u00C5, layers 1.4332 \u00C5 apart"))
        << "(1 0 0) of a body-centred lattice steps by a / 2";

    ClickArrow(*d.m_spnK, true);
    ASSERT_TRUE(WaitFor([&] { return Indices(1, 1, 0); }));
    EXPECT_EQ(d.m_stcMillerSpacing->text(), QStringLiteral("d = 2.0269 \u00C5"));
    EXPECT_EQ(View().m_millerLayer, 0);
    EXPECT_EQ(d.m_stcMillerPoints->text(), QStringLiteral("Layer 0: 2 lattice points"));
    ClickMiddleOf(*d.m_btnMillerNext);
    ASSERT_TRUE(WaitFor([&] { return View().m_millerLayer == 1; }));
    EXPECT_EQ(d.m_stcMillerPoints->text(), QStringLiteral("Layer 1: 5 lattice points"));
    EXPECT_FALSE(d.m_spnI->isVisible()) << "no fourth index on a cubic cell";

    // Typed: h to 0 gives (0 1 0); k to 0 then would leave no family and goes back.
    Type(*d.m_spnH, QStringLiteral("0"));
    ASSERT_TRUE(WaitFor([&] { return Indices(0, 1, 0); }));
    Type(*d.m_spnK, QStringLiteral("0"));
    QTest::qWait(100);
    EXPECT_TRUE(Indices(0, 1, 0));
    EXPECT_EQ(d.m_spnK->value(), 1) << "the box goes back";
    // Its arrow steps on past 0, to -1.
    ClickArrow(*d.m_spnK, false);
    ASSERT_TRUE(WaitFor([&] { return Indices(0, -1, 0); }));
    EXPECT_EQ(d.m_spnK->value(), -1);
    // With the focus in a box, Up steps it and Enter applies it: neither turns nor spins.
    const float turned = View().m_rotation[0];
    Run(QStringLiteral("key Up"));
    ASSERT_TRUE(WaitFor([&] { return Indices(0, 1, 0); })) << "Up steps -1 on past 0 to 1";
    Run(QStringLiteral("key Return"));
    EXPECT_EQ(View().m_animating, 0);
    EXPECT_EQ(View().m_rotation[0], turned);
    EXPECT_EQ(View().m_pendingRot[0], 0);

    // The plane turned to face the viewer, from the button.
    Type(*d.m_spnL, QStringLiteral("2"));
    ASSERT_TRUE(WaitFor([&] { return Indices(0, 1, 2); }));
    ClickMiddleOf(*d.m_btnMillerNormal);
    std::array<double, 3> eye = EyeNormal();
    EXPECT_NEAR(eye[0], 0, 1e-6);
    EXPECT_NEAR(eye[1], 0, 1e-6);
    EXPECT_NEAR(eye[2], 1, 1e-6);

    // And with Ctrl+N in the main window, after a turn by the arrow keys there.
    Activate();
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
             QString::number(Frame()->winId())});
    Run(QStringLiteral("key Left key Up"));
    eye = EyeNormal();
    ASSERT_LT(eye[2], 0.999) << "the arrows turned the model";
    Run(QStringLiteral("key ctrl+n"));
    eye = EyeNormal();
    EXPECT_NEAR(eye[2], 1, 1e-6);

    // Off: the command goes grey with it. Without a window manager to keep the
    // window above its frame, the frame just raised covers it.
    d.raise();
    QTest::qWait(50);
    ClickCheck(*d.m_chkMiller);
    ASSERT_TRUE(WaitFor([&] { return View().m_millerShown == 0; }));
    EXPECT_FALSE(Frame()->Action(32860)->isEnabled());
}

// On hexagonal axes the window shows i = -(h + k) and keeps it so; a new
// structure keeps the plane, and on the rhombohedral trigonal cell, which has no
// hexagonal axes, the box goes.
TEST_F(MillerPanelTest, FourIndexBoxOnHexagonalAxes) {
    Trigger(QStringLiteral("LoadPrimitiveHexagonal"));
    CMillerPlaneDlg& d = Open();
    ClickCheck(*d.m_chkMiller);
    ASSERT_TRUE(WaitFor([&] { return View().m_millerShown == 1; }));
    EXPECT_TRUE(d.m_spnI->isVisible());
    EXPECT_EQ(d.m_spnI->value(), -1);
    Type(*d.m_spnL, QStringLiteral("2"));
    ASSERT_TRUE(WaitFor([&] { return Indices(1, 0, 2); }));
    EXPECT_EQ(d.m_spnI->value(), -1) << "(1 0 -1 2)";
    ClickArrow(*d.m_spnK, true);
    ASSERT_TRUE(WaitFor([&] { return Indices(1, 1, 2); }));
    EXPECT_EQ(d.m_spnI->value(), -2) << "(1 1 -2 2)";
    ClickMiddleOf(*d.m_spnI);
    Run(QStringLiteral("type 5"));
    EXPECT_EQ(d.m_spnI->value(), -2) << "i is never typed into";

    Trigger(QStringLiteral("LoadPrimitiveTrigonal"));
    EXPECT_TRUE(WaitFor([&] { return !d.m_spnI->isVisible(); }));
    EXPECT_TRUE(d.m_chkMiller->isChecked()) << "a new structure keeps the plane";
    EXPECT_TRUE(Indices(1, 1, 2));
    Trigger(QStringLiteral("LoadMagnesium"));
    EXPECT_TRUE(WaitFor([&] { return d.m_spnI->isVisible(); }));
}
