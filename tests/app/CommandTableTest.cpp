// The menus, the toolbar, the status bar prompts and the keys of every command.
#include "AppFixture.h"
#include "ExpectedCatalogue.h"

#include "FixedToolBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace {

// An item of the menus: where it is, its text, and its command (0: a separator).
struct MenuItem {
    // For Exit this is "&File|E&xit". The ampersand of the mnemonic and any tab with the key's
    // text stay in, so the paths also pin down the underlined letters and the shortcut column.
    QString path; // popups and the item's text, joined by '|'
    int id;
    // Empty for a separator. Two QStrings compare equal when one is null and the other merely
    // empty, so the comparison does not tell a missing prompt from a blank one.
    QString status;
};

// Walks the menu depth first and appends one item per leaf or separator, so the list comes out in
// the order a reader sees it. A popup inside the menu adds no item of its own: its text only
// lengthens the path of what it holds, and an empty popup leaves no trace in the list.
void Collect(const QMenu* menu, const QString& path, std::vector<MenuItem>& items) {
    for (const QAction* action : menu->actions()) {
        // Separators are told apart first, and get the fixed text "-" and id 0. The expected table
        // writes them the same way, so their places are compared like those of real commands.
        if (action->isSeparator())
            items.push_back({path + QStringLiteral("|-"), 0, QString()});
        else if (action->menu())
            Collect(action->menu(), path + QLatin1Char('|') + action->text(), items);
        else
            items.push_back({path + QLatin1Char('|') + action->text(), action->data().toInt(),
                             action->statusTip()});
    }
}

struct Command {
    // 0 marks a separator. Many rows share it, so it can't serve as a key to look up a command.
    int id;
    const char* menu; // null: a key with no menu item
    // Null in the separator rows; the menu test turns it into an empty QString before comparing.
    const char* status;
    const char* tooltip;
};

// The commands other than the structures, in menu order, then the keys alone.
const Command kCommands[] = {
    {32768, "&File|P&roperties\tAlt+Enter",
     "Display the lattice\u2019s identification, structure, and classification.", "Properties"},
    {0, "&File|-", nullptr, nullptr},
    {32834, "&File|&Export Structure...\tCtrl+Shift+E",
     "Write the structure on show to a file for other crystal programs: CIF, XYZ or POSCAR.",
     "Export structure"},
    {32835, "&File|Save &Picture...\tCtrl+Shift+S",
     "Save the 3D view as a PNG or JPEG picture, at a size of your choice.", "Save picture"},
    {32836, "&File|&Copy Picture\tCtrl+C", "Copy the 3D view to the clipboard as a picture.",
     "Copy picture"},
    {0, "&File|-", nullptr, nullptr},
    {57665, "&File|E&xit", "Close the program\u2019s window and quit the program.", "Exit"},
    {32770, "&View|Zoom &in\tNum +", "Show a closer view of the lattice.", "Zoom in"},
    {32769, "&View|Zoom &out\tNum -", "Show the lattice from farther away.", "Zoom out"},
    {0, "&View|-", nullptr, nullptr},
    {32771, "&View|&Preferences...\tCtrl+P", "Set the lattice color scheme and rendering quality.",
     "Preferences"},
    {0, "&View|-", nullptr, nullptr},
    {59392, "&View|&Toolbar\tCtrl+T", "Show the toolbar.", "Show toolbar"},
    {59393, "&View|&Status bar\tCtrl+S", "Show the status bar.", "Show status bar"},
    {0, "&View|-", nullptr, nullptr},
    {32840, "&View|&Legend",
     "Show a key to the colours of the 3D view: the atoms, the sites and the planes.",
     "Show legend"},
    {32841, "&View|&Axes",
     "Show the directions of the cell axes a, b and c in a corner of the 3D view.",
     "Show cell axes"},
    {32842, "&View|Atom la&bels", "Show the element symbol on each atom in view.",
     "Show atom labels"},
    {0, "&View|-", nullptr, nullptr},
    {32850, "&View|Presentation &mode\tF11",
     "Show the window full screen for a projector: a white or black background, thicker rods "
     "and larger text.",
     "Presentation mode"},
    {0, "&View|-", nullptr, nullptr},
    {32861, "&View|Mill&er planes...",
     "Show any lattice plane (hkl), layer by layer, with its spacing, on every structure.",
     "Miller planes"},
    {32860, "&View|View along plane &normal\tCtrl+N",
     "Turn the model so that the Miller plane on show faces you.", "View along plane normal"},
    {0, "&View|-", nullptr, nullptr},
    {32845, "&View|&Copy Measurements\tCtrl+Shift+C",
     "Copy the picked atoms and their distances and angle to the clipboard as text.",
     "Copy measurements"},
    {32772, "&Rotation|&Start animation\tEnter", "Start animation.", "Start animation"},
    {32773, "&Rotation|Sto&p animation\tEsc", "Stop animation.", "Stop animation"},
    {0, "&Rotation|-", nullptr, nullptr},
    {32774, "&Rotation|&Home\tHome", "Show the lattice in its home orientation.", "Home"},
    {32775, "&Rotation|&Vertex\tCtrl+V", "Show the lattice looking toward a vertex.", "Vertex"},
    {32776, "&Rotation|Vertex &forward\tCtrl+F",
     "Show the lattice looking forward toward a vertex.", "Vertex forward"},
    {32777, "&Rotation|&Edge\tCtrl+E", "Show the lattice looking along an edge.", "Edge"},
    // The structure commands go here (from the catalogue's own table).
    {57667, "&Help|Help &topics\tF1", "Display the program\u2019s Help topics.", "Help topics"},
    {0, "&Help|-", nullptr, nullptr},
    {57664, "&Help|&About Orbilite",
     "Display the program\u2019s version number and copyright notice.", "About Orbilite"},
};

// The key of each command that has one (the first of its shortcuts).
const std::map<int, QKeySequence> kKeys = {
    {32768, QKeySequence(Qt::AltModifier | Qt::Key_Return)},
    {32834, QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_E)},
    {32835, QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S)},
    {32836, QKeySequence(Qt::ControlModifier | Qt::Key_C)},
    {32770, QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
    {32769, QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
    {32771, QKeySequence(Qt::ControlModifier | Qt::Key_P)},
    {59392, QKeySequence(Qt::ControlModifier | Qt::Key_T)},
    {59393, QKeySequence(Qt::ControlModifier | Qt::Key_S)},
    {32850, QKeySequence(Qt::Key_F11)},
    {32860, QKeySequence(Qt::ControlModifier | Qt::Key_N)},
    {32845, QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C)},
    {32772, QKeySequence(Qt::Key_Return)},
    {32773, QKeySequence(Qt::Key_Escape)},
    {32774, QKeySequence(Qt::Key_Home)},
    {32775, QKeySequence(Qt::ControlModifier | Qt::Key_V)},
    {32776, QKeySequence(Qt::ControlModifier | Qt::Key_F)},
    {32777, QKeySequence(Qt::ControlModifier | Qt::Key_E)},
    {32822, QKeySequence(Qt::Key_Left)},
    {32823, QKeySequence(Qt::ControlModifier | Qt::Key_Left)},
    {32824, QKeySequence(Qt::Key_Right)},
    {32825, QKeySequence(Qt::ControlModifier | Qt::Key_Right)},
    {32826, QKeySequence(Qt::Key_Up)},
    {32827, QKeySequence(Qt::ControlModifier | Qt::Key_Up)},
    {32828, QKeySequence(Qt::Key_Down)},
    {32829, QKeySequence(Qt::ControlModifier | Qt::Key_Down)},
    {32830, QKeySequence(Qt::Key_Insert)},
    {32831, QKeySequence(Qt::ControlModifier | Qt::Key_Insert)},
    {32832, QKeySequence(Qt::Key_Delete)},
    {32833, QKeySequence(Qt::ControlModifier | Qt::Key_Delete)},
    {57667, QKeySequence(Qt::Key_F1)},
};

} // namespace

using CommandTableTest = FrameTest;

// Flattens the real menus and the expected tables into two lists of the same form, then compares
// them entry by entry. A command moved, renamed, added or dropped in the menus must be matched in
// the tables.
TEST_F(CommandTableTest, MenusHoldEveryItemInOrder) {
    QStringList titles;
    std::vector<MenuItem> items;
    for (const QAction* top : Frame()->menuBar()->actions()) {
        // Each title on the bar must open a menu; the assertion stops the test before the null
        // pointer would be handed on to Collect.
        ASSERT_NE(top->menu(), nullptr) << top->text().toStdString();
        titles << top->text();
        Collect(top->menu(), top->text(), items);
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Rotation", "&Lattices", "Close-&packed",
                                   "&Elements", "&Compounds", "&Help"}));

    // The expected list is put together from two sources: the command table here and the
    // catalogue's structures.
    std::vector<MenuItem> expected;
    for (const Command& c : kCommands) {
        // 57667 is the first Help row, so the structures are inserted just before it: the row of
        // 32777 comes first, then the whole catalogue in its own order, then Help topics. A new
        // command placed ahead of 57667 in the Help rows would have to take over this role.
        if (c.id == 57667) // the structures stand between Rotation and Help
            for (const ExpectedStructure& s : ExpectedCatalogue())
                expected.push_back({QString::fromUtf8(s.menu), s.id, QString::fromUtf8(s.status)});
        expected.push_back(
            {QString::fromUtf8(c.menu), c.id, c.status ? QString::fromUtf8(c.status) : QString()});
    }
    // The lengths must agree before the loop, which uses one index for both lists and would
    // otherwise run past the shorter one.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // One item too many or out of place makes the rows after it fail as well; the first path
        // reported shows where the lists part.
        SCOPED_TRACE(expected[i].path.toStdString());
        EXPECT_EQ(items[i].path, expected[i].path);
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].status, expected[i].status);
    }
}

// Each command has one action, found by "command<id>" (a structure by its entry's
// name, with "command<id>" as its commandName), carrying its id and its keys.
TEST_F(CommandTableTest, EveryCommandHasOneActionWithItsKeys) {
    // Collects the ids to look up: the rows of the table without the separators, then the keys
    // that have no menu row.
    std::vector<int> ids;
    for (const Command& c : kCommands)
        if (c.id)
            ids.push_back(c.id);
    // These twelve ids appear in the key table but not in the command table, so they are added by
    // range.
    for (int id = 32822; id <= 32833; ++id)
        ids.push_back(id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        const QString name = QStringLiteral("command%1").arg(id);
        // The search goes through all descendants of the frame, so a second action with the same
        // name anywhere below it makes the count 2 and fails.
        const QList<QAction*> found = Frame()->findChildren<QAction*>(name);
        ASSERT_EQ(found.size(), 1);
        // Compares pointers: the lookup by id must give the very object found by name, not another
        // action with equal contents.
        EXPECT_EQ(Frame()->Action(id), found.front());
        EXPECT_EQ(found.front()->data().toInt(), id);
        const QList<QKeySequence> keys = found.front()->shortcuts();
        const auto key = kKeys.find(id);
        // A command missing from the key table must have no shortcut at all. 32840, the legend, is
        // such a case, so giving it a key means adding a row there too.
        if (key == kKeys.end()) {
            EXPECT_TRUE(keys.isEmpty());
        } else {
            // Taking the front of an empty list is not allowed, so the test stops here first.
            ASSERT_FALSE(keys.isEmpty());
            // Only the first shortcut is compared; an action may carry further ones without
            // failing.
            EXPECT_EQ(keys.front(), key->second);
        }
        if (id >= 32822 && id <= 32833) { // the rotation keys: no item, no prompt, no button
            EXPECT_TRUE(found.front()->statusTip().isEmpty());
            // Qt counts each widget the action was added to. Adding it to a menu or a toolbar as
            // well would raise the count to 2.
            EXPECT_TRUE(found.front()->associatedObjects().size() == 1); // the frame alone
        }
    }
    // Structures are found by entry name, such as LoadSodiumChloride, the same kind of name the
    // tests pass to Trigger. Their command number is therefore checked through the property and
    // the data instead.
    for (const ExpectedStructure& s : ExpectedCatalogue()) {
        SCOPED_TRACE(s.entry);
        const QList<QAction*> found = Frame()->findChildren<QAction*>(QString::fromLatin1(s.entry));
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.front()->property("commandName").toString(),
                  QStringLiteral("command%1").arg(s.id));
        EXPECT_EQ(found.front()->data().toInt(), s.id);
        EXPECT_TRUE(found.front()->shortcuts().isEmpty());
    }
}

// Reads the bar from left to right into two lists, one of ids and one of tooltips, and checks on
// the way that each command is drawn as a button with an icon.
TEST_F(CommandTableTest, ToolbarButtonsInOrderWithTheirTooltips) {
    const QList<QToolBar*> bars = Frame()->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    const QToolBar* bar = bars.front();
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Toolbar"));
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    // toolBarArea takes a non-const pointer though it only looks the bar up, hence the cast.
    EXPECT_EQ(Frame()->toolBarArea(const_cast<QToolBar*>(bar)), Qt::TopToolBarArea);

    std::vector<int> order;
    QStringList tooltips;
    for (const QAction* action : bar->actions()) {
        // Separators go in as 0, so the grouping of the buttons is tested along with their order.
        order.push_back(action->isSeparator() ? 0 : action->data().toInt());
        if (!action->isSeparator()) {
            tooltips << action->toolTip();
            // A separator's widget is not a QToolButton, so the cast is tried for commands only.
            // It gives null for any other kind of widget, which the assertion catches before the
            // icon is read.
            const auto* button = qobject_cast<const QToolButton*>(
                bar->widgetForAction(const_cast<QAction*>(action)));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    // Thirteen entries, five of them separators, leave eight buttons: one for each of the eight
    // tooltips compared next.
    EXPECT_EQ(order, (std::vector<int>{32768, 0, 32770, 32769, 0, 32771, 0, 32772, 32773, 0, 32774,
                                       0, 57667}));
    EXPECT_EQ(tooltips, (QStringList{"Properties", "Zoom in", "Zoom out", "Preferences",
                                     "Start animation", "Stop animation", "Home", "Help topics"}));
}

// Pointing at a menu item shows its prompt in the status bar; the idle text comes
// back when the menu closes.
TEST_F(CommandTableTest, StatusBarShowsThePromptOfTheItemUnderTheMouse) {
    Activate();
    QMenu* view = nullptr;
    for (QAction* top : Frame()->menuBar()->actions())
        if (top->text() == QStringLiteral("&View"))
            view = top->menu();
    ASSERT_NE(view, nullptr);
    // Takes the first label found in the status bar; the text check at the end of the test
    // confirms that it is the idle one.
    const QLabel* idle = Frame()->statusBar()->findChild<QLabel*>();
    ASSERT_NE(idle, nullptr);

    // popup returns at once, whereas exec would run its own event loop and hold the test here
    // until the menu closed.
    view->popup(Frame()->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QAction* zoomOut = Frame()->Action(32769);
    // actionGeometry gives the item's rectangle in the menu's own coordinates, which are also what
    // mouseMove expects, so no mapping is needed.
    QTest::mouseMove(view, view->actionGeometry(zoomOut).center());
    // The prompt appears only once the mouse event has been handled, so the message is polled
    // rather than read once.
    EXPECT_TRUE(WaitFor([&] {
        return Frame()->statusBar()->currentMessage() ==
               QStringLiteral("Show the lattice from farther away.");
    })) << Frame()->statusBar()->currentMessage().toStdString();
    // A QStatusBar hides its ordinary widgets while a temporary message is on show, so the prompt
    // and the idle label must not be seen together.
    EXPECT_FALSE(idle->isVisible());

    view->close();
    EXPECT_TRUE(WaitFor([&] { return Frame()->statusBar()->currentMessage().isEmpty(); }));
    EXPECT_TRUE(WaitFor([&] { return idle->isVisible(); }));
    EXPECT_EQ(idle->text(), QStringLiteral("For Help, press F1."));
}

// View > Toolbar and View > Status bar hide and show their bars, their checks in step.
TEST_F(CommandTableTest, ViewMenuHidesAndShowsTheBars) {
    struct Bar {
        int id;
        QWidget* widget;
    };
    // The pairs tie each command to the widget it governs, so one loop can test both bars.
    const Bar bars[] = {{59392, Frame()->findChild<QToolBar*>()}, {59393, Frame()->statusBar()}};
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.id);
        QAction* toggle = Frame()->Action(bar.id);
        ASSERT_NE(bar.widget, nullptr);
        ASSERT_TRUE(toggle->isCheckable());
        EXPECT_TRUE(bar.widget->isVisible());
        EXPECT_TRUE(toggle->isChecked());
        // The first trigger hides the bar and the second brings it back, so both bars are on show
        // again when the loop ends, as the toolbar check below expects.
        toggle->trigger();
        EXPECT_TRUE(WaitFor([&] { return !bar.widget->isVisible(); }));
        EXPECT_FALSE(toggle->isChecked());
        toggle->trigger();
        EXPECT_TRUE(WaitFor([&] { return bar.widget->isVisible(); }));
        EXPECT_TRUE(toggle->isChecked());
    }
    // Closing a floating or docked toolbar by other means keeps the check in step.
    QToolBar* toolbar = Frame()->findChild<QToolBar*>();
    // Hides the widget directly, without its action. The check is read straight afterwards with no
    // event loop in between, so it must be updated within the call to hide itself, not by a later
    // event.
    toolbar->hide();
    EXPECT_FALSE(Frame()->Action(59392)->isChecked());
    toolbar->show();
    EXPECT_TRUE(Frame()->Action(59392)->isChecked());
}

// View > Legend, Axes and Atom labels switch what the view draws over its
// picture, their checks in step with the view: the legend on at start, the
// others off, and a check that follows the view's option set by other means.
TEST_F(CommandTableTest, ViewMenuSwitchesTheOverlays) {
    struct Overlay {
        int id;
        // A pointer to member lets one loop read and write three different fields of the view. In
        // View().*o.option the o.option part binds first, so no parentheses are needed.
        int CLatticeView::*option;
        bool atStart;
    };
    const Overlay overlays[] = {{32840, &CLatticeView::m_showLegend, true},
                                {32841, &CLatticeView::m_showCellAxes, false},
                                {32842, &CLatticeView::m_showAtomLabels, false}};
    // A structure is loaded first so that the overlays have a picture to lie on and the atoms can
    // carry labels.
    Trigger(QStringLiteral("LoadSodiumChloride"));
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.id);
        QAction* toggle = Frame()->Action(o.id);
        ASSERT_TRUE(toggle->isCheckable());
        EXPECT_EQ(toggle->isChecked(), o.atStart);
        EXPECT_EQ(View().*o.option != 0, o.atStart);
        // The reference picture for both comparisons below: one trigger must make the frame differ
        // from it, and the second must bring it back pixel for pixel. Nothing else in the scene
        // may change between the grabs, so the model must be at rest.
        const QImage before = View().grabFramebuffer();
        toggle->trigger();
        EXPECT_EQ(View().*o.option != 0, !o.atStart);
        EXPECT_EQ(toggle->isChecked(), !o.atStart);
        EXPECT_NE(View().grabFramebuffer(), before) << "the picture changed";
        toggle->trigger();
        EXPECT_EQ(View().*o.option != 0, o.atStart);
        EXPECT_EQ(View().grabFramebuffer(), before);

        // Sets the field behind the action's back, so the check is out of date until the command
        // states are refreshed. For the legend the field runs 1, 0, 1 through the two triggers,
        // then 0 here, and the check must end up off.
        View().*o.option = !o.atStart;
        Frame()->UpdateCommandStates(); // as before a menu opens
        EXPECT_EQ(toggle->isChecked(), !o.atStart);
        // Puts the start value back and refreshes the check, so the next overlay is tested against
        // the same scene.
        View().*o.option = o.atStart;
        Frame()->UpdateCommandStates();
    }
}
