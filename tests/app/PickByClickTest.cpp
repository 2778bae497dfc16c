// Picking atoms with real clicks through the X server into the view's own
// window, and what the status bar and Copy Measurements then give: a click on
// the drawn centre of an atom picks it, two and three measure the distance and
// the angle of the lesson, a drag still turns and picks nothing, a click on
// empty space or a new structure clears the picks.
// With ORBILITE_SCREENSHOT_DIR set, the window with its picks is kept there.
#include "AtomsOnScreen.h"
#include "XServerInput.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLWindow>
#include <QPainter>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

struct Place {
    AtomRef::List list;
    std::array<double, 3> fractions;
};

constexpr AtomRef::List L = AtomRef::Lattice;
constexpr AtomRef::List S = AtomRef::Site;

} // namespace

class PickByClickTest : public XServerInputTest {
protected:
    // A structure from its menu, at Home, drawn so that the view's camera is this frame's.
    void Load(const char* entry, bool largeAtoms = true) {
        Trigger(QString::fromLatin1(entry));
        View().m_largeAtoms = largeAtoms;
        View().grabFramebuffer();
    }
    AtomRef AtomAt(const Place& place) const {
        return AtomAtPlace(View().m_lattice, View().m_multipleCells, place.list, place.fractions);
    }
    void PointAt(QPointF inView) { XServerInputTest::PointAt(View(), inView); }
    void Run(const QString& words) { XServerInputTest::Run(words, 50); }
    // Clicks the drawn centre of the atom, which must show there.
    void ClickOn(AtomRef atom) {
        ASSERT_GE(atom.index, 0);
        ASSERT_TRUE(CentreInSight(View(), atom)) << "hidden at its centre: " << atom.index;
        const std::size_t before = View().Picks().size();
        PointAt(DrawnCentre(View(), atom));
        Run(QStringLiteral("click 1"));
        ASSERT_TRUE(WaitFor([&] { return View().Picks().size() != before; }));
    }
    QString StatusText() const {
        return Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"))->text();
    }
    void SaveShot(const QString& file) {
        const QString dir = qEnvironmentVariable("ORBILITE_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(50);
        QImage window = Frame()->grab().toImage();
        const QPoint at = View().mapTo(Frame(), QPoint(0, 0)) * window.devicePixelRatio();
        QPainter(&window).drawImage(at, View().grabFramebuffer());
        window.save(QDir(dir).filePath(file));
    }
};

// The atoms clicked in order, at the Home orientation as loaded; the status bar's line.
TEST_F(PickByClickTest, ClickedAtomsArePickedAndMeasured) {
    const struct {
        const char* entry;
        bool largeAtoms;
        std::vector<Place> clicks;
        const char* status;
        const char* shot;
    } cases[] = {
        {"LoadSodiumChloride",
         true,
         {{S, {0.5, 0, 0}}},
         "Na (cation) at 1/2, 0, 0, radius 0.97 \u00C5",
         "pick-one-sodium-chloride.png"},
        // a / 2 for a = 5.6278.
        {"LoadSodiumChloride",
         true,
         {{L, {0, 0, 0}}, {S, {0.5, 0, 0}}},
         "Cl (anion) at 0, 0, 0 to Na (cation) at 1/2, 0, 0: 2.8139 \u00C5",
         "pick-two-sodium-chloride.png"},
        // sqrt(3) / 2 a for a = 4.123; the body centre shows between small atoms.
        {"LoadCesiumChloride",
         false,
         {{S, {0.5, 0.5, 0.5}}, {L, {0, 0, 0}}},
         "Cs (cation) at 1/2, 1/2, 1/2 to Cl (anion) at 0, 0, 0: 3.5706 \u00C5",
         "pick-two-cesium-chloride.png"},
        // A tetrahedral site's centre between two of its corners: 109.47 degrees.
        {"LoadCarbon",
         true,
         {{L, {0, 0, 0}}, {S, {0.25, 0.25, 0.25}}, {L, {0.5, 0.5, 0}}},
         "Angle at C (tetrahedral site) at 1/4, 1/4, 1/4 between C (lattice point) at 0, 0, 0 "
         "and C (lattice point) at 1/2, 1/2, 0: 109.47\u00B0",
         "pick-three-carbon.png"},
        {"LoadZincSulfideI",
         false,
         {{L, {0, 0.5, 0.5}}, {S, {0.25, 0.25, 0.25}}, {L, {0, 0, 0}}},
         "Angle at Zn (cation) at 1/4, 1/4, 1/4 between S (anion) at 0, 1/2, 1/2 and S (anion) "
         "at 0, 0, 0: 109.47\u00B0",
         "pick-three-zinc-sulfide.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Load(c.entry, c.largeAtoms);
        ASSERT_TRUE(View().Picks().empty());
        std::vector<AtomRef> expected;
        for (const Place& place : c.clicks) {
            expected.push_back(AtomAt(place));
            ClickOn(expected.back());
        }
        EXPECT_EQ(View().Picks(), expected);
        EXPECT_EQ(StatusText().toStdString(), c.status);
        SaveShot(QString::fromLatin1(c.shot));
    }
}

TEST_F(PickByClickTest, ADragTurnsAndPicksNothing) {
    Load("LoadSodiumChloride");
    const AtomRef chlorine = AtomAt({L, {0, 0, 0}});
    const AtomRef sodium = AtomAt({S, {0.5, 0, 0}});
    ClickOn(chlorine);
    const QPointF from = DrawnCentre(View(), sodium);
    // Off and back again: it turned, so it was no click, wherever it ends. Each
    // move is seen before the next, as a hand's are.
    for (const bool back : {false, true}) {
        const float before = View().m_rotation[0];
        PointAt(from);
        Run(QStringLiteral("mousedown 1"));
        PointAt(from + QPointF(80, 0));
        EXPECT_TRUE(WaitFor([&] { return std::fabs(View().m_rotation[0] - before) > 0.1f; }));
        if (back) {
            PointAt(from);
            QTest::qWait(100);
        }
        Run(QStringLiteral("mouseup 1"));
        QTest::qWait(100);
        EXPECT_EQ(View().Picks(), std::vector<AtomRef>{chlorine});
    }
    // A hand that moves a pixel or two as it clicks still clicks.
    Trigger(QStringLiteral("command32774")); // Home
    View().grabFramebuffer();
    PointAt(DrawnCentre(View(), sodium));
    Run(QStringLiteral("mousedown 1"));
    PointAt(DrawnCentre(View(), sodium) + QPointF(1, 1));
    Run(QStringLiteral("mouseup 1"));
    EXPECT_TRUE(WaitFor([&] { return View().Picks().size() == 2; }));
}

TEST_F(PickByClickTest, EmptySpaceOrANewStructureClearsThePicks) {
    const QString idle = QStringLiteral("For Help, press F1.");
    EXPECT_EQ(StatusText(), idle);
    Load("LoadSodiumChloride");
    ClickOn(AtomAt({S, {0.5, 0, 0}}));
    EXPECT_NE(StatusText(), idle);
    PointAt(QPointF(4, 4)); // the grey corner
    Run(QStringLiteral("click 1"));
    EXPECT_TRUE(WaitFor([&] { return View().Picks().empty(); }));
    EXPECT_EQ(StatusText(), idle);

    ClickOn(AtomAt({L, {0, 0, 0}}));
    Trigger(QStringLiteral("LoadCesiumChloride"));
    EXPECT_TRUE(View().Picks().empty());
    EXPECT_EQ(StatusText(), idle);
}

// View > Copy Measurements, by its key: greyed out and silent without picks.
TEST_F(PickByClickTest, CopyMeasurementsPutsThePicksOnTheClipboard) {
    QAction* copy = Frame()->Action(32845);
    ASSERT_NE(copy, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    Load("LoadSodiumChloride");
    Frame()->UpdateCommandStates();
    EXPECT_FALSE(copy->isEnabled());
    clipboard->setText(QStringLiteral("unchanged"));
    Run(QStringLiteral("key ctrl+shift+c"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("unchanged"));

    ClickOn(AtomAt({L, {0, 0, 0}}));
    ClickOn(AtomAt({S, {0.5, 0, 0}}));
    EXPECT_TRUE(copy->isEnabled());
    Run(QStringLiteral("key ctrl+shift+c"));
    EXPECT_TRUE(WaitFor([&] { return clipboard->text() != QStringLiteral("unchanged"); }));
    EXPECT_EQ(clipboard->text().toStdString(),
              "Sodium chloride, one cell; fractions of the first cell, positions in "
              "\u00E5ngstr\u00F6m\n"
              "Atom 1: Cl (anion) at 0, 0, 0 (0.0000, 0.0000, 0.0000 \u00C5), radius 1.81 \u00C5\n"
              "Atom 2: Na (cation) at 1/2, 0, 0 (2.8139, 0.0000, 0.0000 \u00C5), radius 0.97 "
              "\u00C5\n"
              "Distance 1-2: 2.8139 \u00C5\n");
    Trigger(QStringLiteral("LoadSodiumChloride"));
    EXPECT_FALSE(copy->isEnabled());
}
