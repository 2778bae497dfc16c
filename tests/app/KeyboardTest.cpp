// The program by the keyboard alone, through the X server as a keyboard sends
// the keys: Tab and the arrows or the mnemonics choose in the panel's radio
// groups, the arrows turn the structure unless a radio button has the focus,
// Tab reaches the 3D view, which shows its focus mark on screen only, and each
// dialog is walked with Tab and closed by a key.
#include "ModalDialogs.h"
#include "XServerInput.h"

#include <QApplication>
#include <QDialog>
#include <QOpenGLWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <set>

namespace {

bool SameColour(QColor a, QColor b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of the picture's outermost two pixels all round that are of the colour.
double EdgeShareOf(const QImage& image, QColor colour) {
    int in = 0, all = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            if (!edge)
                continue;
            ++all;
            in += SameColour(image.pixelColor(x, y), colour);
        }
    return all ? double(in) / all : 0;
}

} // namespace

class KeyboardTest : public XServerInputTest {
protected:
    // Gives the widget the focus as Tab would, and waits for it.
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == widget; }));
    }
    // Presses Tab until the widget has the focus; false when it never comes.
    bool TabTo(const QWidget* widget, int presses = 40) {
        for (int i = 0; i < presses && QApplication::focusWidget() != widget; ++i)
            Run(QStringLiteral("key Tab"), 30);
        return QApplication::focusWidget() == widget;
    }
    // The view's area as the screen shows it, after a frame of the view as it is now.
    QImage ViewOnScreen() {
        int frames = 0;
        auto swapped =
            QObject::connect(View().Surface(), &QOpenGLWindow::frameSwapped, [&] { ++frames; });
        View().Redraw();
        WaitFor([&] { return frames > 0; });
        QObject::disconnect(swapped);
        QTest::qWait(50);
        const QPoint at = View().mapTo(Frame(), QPoint(0, 0));
        return Frame()
            ->screen()
            ->grabWindow(Frame()->winId(), at.x(), at.y(), View().width(), View().height())
            .toImage();
    }
    float Turned() const { return View().m_rotation[0] + View().m_rotation[5]; }
};

// Both groups, chosen by Tab and the arrows from the control before them, or by
// their mnemonics; each choice does what a click on it does.
TEST_F(KeyboardTest, TheRadioGroupsAreChosenByTheKeyboard) {
    for (const bool mnemonics : {false, true}) {
        SCOPED_TRACE(mnemonics ? "mnemonics" : "Tab and arrows");
        Trigger(QStringLiteral("LoadClosePackedCubic"));
        // Back to planes, with the tetrahedral holes chosen for when sites come on.
        Panel().m_radSites->click();
        Panel().m_radTetrahedral->click();
        Panel().m_radPlanes->click();
        ASSERT_TRUE(Panel().m_radPlanes->isChecked());
        ASSERT_TRUE(Panel().m_radTetrahedral->isChecked());
        ASSERT_EQ(View().m_lattice.m_siteType, 0) << "planes on show, no sites";
        if (mnemonics) {
            Focus(&View());
            Run(QStringLiteral("key alt+i"), 300); // the mnemonic's click comes a little later
        } else {
            Focus(Panel().m_chkRods);
            Run(QStringLiteral("key Tab"));
            EXPECT_EQ(QApplication::focusWidget(), Panel().m_radPlanes);
            Run(QStringLiteral("key Down"));
            EXPECT_EQ(QApplication::focusWidget(), Panel().m_radSites);
        }
        EXPECT_TRUE(Panel().m_radSites->isChecked());
        EXPECT_TRUE(Panel().m_radOctahedral->isEnabled()) << "the sites' controls are live";
        EXPECT_EQ(View().m_lattice.m_siteType, 3) << "tetrahedral holes on show";
        EXPECT_FALSE(View().m_lattice.m_siteAtoms.IsEmpty());

        if (mnemonics) {
            Run(QStringLiteral("key alt+o"), 300);
            EXPECT_EQ(QApplication::focusWidget(), &View()) << "the focus stays where it was";
        } else {
            Run(QStringLiteral("key Tab"));
            EXPECT_EQ(QApplication::focusWidget(), Panel().m_radTetrahedral)
                << "Tab goes from one group to the next";
            Run(QStringLiteral("key Down"));
        }
        EXPECT_TRUE(Panel().m_radOctahedral->isChecked());
        EXPECT_EQ(View().m_lattice.m_siteType, 2) << "octahedral holes on show";
        EXPECT_EQ(View().m_curSiteType, 2);
    }
}

// The arrows turn the structure while the view has the focus, or a check box or
// a push button of the panel; a radio button keeps them to move in its group.
TEST_F(KeyboardTest, TheArrowsTurnTheViewUnlessARadioButtonHasTheFocus) {
    Trigger(QStringLiteral("LoadClosePackedCubic"));
    const struct {
        QWidget* focus;
        bool turns;
    } cases[] = {
        {&View(), true},
        {Panel().m_chkRods, true},
        {Panel().m_btnNext[1], true},
        {Panel().m_radPlanes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus->metaObject()->className());
        Focus(c.focus);
        const float before = Turned();
        Run(QStringLiteral("key Left"));
        if (c.turns) {
            EXPECT_TRUE(WaitFor([&] { return Turned() != before; }));
        } else {
            QTest::qWait(200);
            EXPECT_EQ(Turned(), before);
            EXPECT_TRUE(Panel().m_radPlanes->isChecked()) << "nothing to the left in the group";
        }
        Run(QStringLiteral("key ctrl+Right"));
        EXPECT_TRUE(WaitFor([&] { return Turned() != before; })) << "Ctrl+arrow turns in any case";
    }
    // The view's other keys with the focus on it.
    Focus(&View());
    View().m_distance = -10;
    Run(QStringLiteral("key KP_Add"));
    EXPECT_TRUE(WaitFor([&] { return View().m_distance == -9.0f; }));
}

// Tab reaches the view; its mark shows on screen while it has the focus, and
// never in a grab of its frame.
TEST_F(KeyboardTest, TabReachesTheViewWhichShowsItsFocusMark) {
    const QColor highlight = View().palette().color(QPalette::Highlight);
    Focus(Panel().m_chkRods);
    EXPECT_LT(EdgeShareOf(ViewOnScreen(), highlight), 0.05);
    ASSERT_TRUE(TabTo(&View()));
    EXPECT_GT(EdgeShareOf(ViewOnScreen(), highlight), 0.95);
    EXPECT_LT(EdgeShareOf(View().grabFramebuffer(), highlight), 0.05);
    Run(QStringLiteral("key Tab"));
    EXPECT_NE(QApplication::focusWidget(), &View());
    EXPECT_LT(EdgeShareOf(ViewOnScreen(), highlight), 0.05);
}

// Each dialog, opened by its key or through the menus: Tab reaches every
// control that takes the focus, and a key closes it.
TEST_F(KeyboardTest, EachDialogIsWalkedWithTabAndClosedByAKey) {
    const struct {
        const char* open;
        const char* title;
        const char* close;
        int result;
    } dialogs[] = {
        {"key alt+Return", "Primitive cubic Properties", "key Return", QDialog::Accepted},
        {"key ctrl+p", "Preferences", "key Escape", QDialog::Rejected},
        {"key ctrl+shift+s", "Save Picture", "key Escape", QDialog::Rejected},
        {"key alt+h a", "About Orbilite", "key Escape", QDialog::Rejected},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        int result = -1;
        const bool shown = ActOnModalOpenedBy(
            [&] { Run(QString::fromLatin1(d.open)); },
            [&](QDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(d.title));
                QObject::connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
                std::set<QWidget*> reached;
                for (int i = 0; i < 30; ++i) {
                    reached.insert(QApplication::focusWidget());
                    Run(QStringLiteral("key Tab"), 30);
                }
                // What takes the focus by Tab: one radio button of a group, the checked one.
                for (QWidget* w : dialog.findChildren<QWidget*>()) {
                    if (w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                        (w->focusPolicy() & Qt::TabFocus)) {
                        EXPECT_TRUE(reached.count(w))
                            << w->metaObject()->className() << " " << w->objectName().toStdString();
                    }
                }
                Run(QString::fromLatin1(d.close));
                EXPECT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
            });
        EXPECT_TRUE(shown);
        EXPECT_EQ(result, d.result);
        Activate();
    }
}

// The help window shown inside the program closes with Esc, as a dialog does.
TEST_F(KeyboardTest, EscClosesTheHelpWindow) {
    Frame()->ShowHelpInside(QStringLiteral("/nonexistent/index.html"));
    auto* help = Frame()->findChild<QWidget*>(QStringLiteral("helpWindow"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    Xdotool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(help->winId())});
    QPointer<QWidget> alive = help;
    Run(QStringLiteral("key Escape"));
    EXPECT_TRUE(WaitFor([&] { return !alive || !alive->isVisible(); }));
}
