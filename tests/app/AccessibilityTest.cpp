// What a screen reader finds in the accessibility tree: a name for every control
// of the window and of each dialog, without a mnemonic's '&' or a menu text's
// tab and key; and a name of the 3D view that says what is on show, kept up to
// date as the structure, the block and the spin change.
#include "AppFixture.h"
#include "CommandTable.h"
#include "ModalDialogs.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace {

// What a user operates, or hears as one thing (the view, a swatch).
bool IsControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Canvas:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

struct Control {
    QAccessible::Role role;
    QString name;
    QObject* object;
};

// The controls on show under node, depth first.
void Collect(QAccessibleInterface* node, std::vector<Control>& controls) {
    if (!node || node->state().invisible)
        return;
    if (IsControl(node->role()))
        controls.push_back({node->role(), node->text(QAccessible::Name), node->object()});
    for (int i = 0; i < node->childCount(); ++i)
        Collect(node->child(i), controls);
}

std::vector<Control> ControlsOf(QObject* root) {
    std::vector<Control> controls;
    Collect(QAccessible::queryAccessibleInterface(root), controls);
    return controls;
}

// A name a screen reader can say as it stands.
void ExpectSayable(const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.object ? c.object->metaObject()->className() : "no object");
        EXPECT_FALSE(c.name.trimmed().isEmpty()) << "role " << int(c.role);
        EXPECT_FALSE(c.name.contains(QLatin1Char('\t'))) << c.name.toStdString();
        EXPECT_FALSE(c.name.contains(QLatin1Char('&'))) << c.name.toStdString();
    }
}

QStringList NamesOf(const std::vector<Control>& controls) {
    QStringList names;
    for (const Control& c : controls)
        names << c.name;
    return names;
}

QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

using AccessibilityTest = FrameTest;

TEST_F(AccessibilityTest, EveryControlOfTheWindowHasAName) {
    Trigger(QStringLiteral("LoadClosePackedCubic")); // the whole panel live
    const std::vector<Control> controls = ControlsOf(Frame());
    ExpectSayable(controls);

    // The walk reaches every button of the panel and of the toolbar, and the view.
    int panelButtons = 0, toolbarButtons = 0, views = 0;
    for (const Control& c : controls) {
        auto* widget = qobject_cast<QWidget*>(c.object);
        if (widget && Panel().isAncestorOf(widget) && qobject_cast<QAbstractButton*>(widget))
            ++panelButtons;
        if (widget && qobject_cast<QToolBar*>(widget->parentWidget()))
            ++toolbarButtons;
        if (c.object == &View()) {
            ++views;
            EXPECT_EQ(c.role, QAccessible::Canvas);
        }
    }
    EXPECT_EQ(panelButtons, Panel().findChildren<QAbstractButton*>().size());
    EXPECT_EQ(toolbarButtons, std::count_if(ToolbarCommands().begin(), ToolbarCommands().end(),
                                            [](int id) { return id != 0; }));
    EXPECT_EQ(views, 1);

    const QStringList names = NamesOf(controls);
    for (const char* expected :
         {"Plane 1 layer down", "Plane 1 layer up", "Plane 4 layer down", "Plane 4 layer up",
          "Plane 1 colour: red", "Plane 2 colour: none", "Lattice planes", "Interstitial sites",
          "Properties", "Preferences", "Zoom in", "Start animation", "Help topics"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected;
    // The relations' values are labelled by their captions.
    const auto labels =
        QAccessible::queryAccessibleInterface(Panel().m_stcName)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), QStringLiteral("Name:"));
}

// The view says the structure, one cell or the block, the atoms a student
// would count (those on shared corners, edges and faces once), and the spin.
TEST_F(AccessibilityTest, TheViewsNameFollowsWhatItShows) {
    const struct {
        std::function<void()> change;
        const char* name;
    } steps[] = {
        {[&] { Trigger(QStringLiteral("LoadSodiumChloride")); },
         "3D view: Sodium chloride, one cell, 27 atoms"},
        {[&] { Click(Panel().m_chkMultipleCells); },
         "3D view: Sodium chloride, block of eight cells, 125 atoms"},
        {[&] { Trigger(QStringLiteral("command32772")); },
         "3D view: Sodium chloride, block of eight cells, 125 atoms; spinning"},
        {[&] { Trigger(QStringLiteral("command32773")); },
         "3D view: Sodium chloride, block of eight cells, 125 atoms"},
        {[&] { Trigger(QStringLiteral("LoadPrimitiveCubic")); },
         "3D view: Primitive cubic, block of eight cells, 27 atoms"},
        {[&] { Click(Panel().m_chkMultipleCells); }, "3D view: Primitive cubic, one cell, 8 atoms"},
        // Face-centred: 8 corners and 6 faces; the tetrahedral holes of half I add 4.
        {[&] { Trigger(QStringLiteral("LoadClosePackedCubic")); },
         "3D view: Close-packed cubic, one cell, 14 atoms"},
        {[&] { Click(Panel().m_radSites); }, "3D view: Close-packed cubic, one cell, 18 atoms"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(NameOf(&View()), QString::fromUtf8(step.name));
    }
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(&View())->text(QAccessible::Description).isEmpty());
}

// Each dialog's controls, on each page of the Properties sheet.
TEST_F(AccessibilityTest, EveryControlOfEachDialogHasAName) {
    const struct {
        const char* command;
        const char* title;
    } dialogs[] = {
        {"command32768", "Primitive cubic Properties"},
        {"command32771", "Preferences"},
        {"command32835", "Save Picture"},
        {"command57664", "About Orbilite"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        QStringList names;
        const bool shown =
            ActOnModalOpenedBy([&] { Trigger(QString::fromLatin1(d.command)); },
                               [&](QDialog& dialog) {
                                   EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(d.title));
                                   auto* tabs = dialog.findChild<QTabWidget*>();
                                   for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
                                       if (tabs)
                                           tabs->setCurrentIndex(page);
                                       const auto controls = ControlsOf(&dialog);
                                       EXPECT_FALSE(controls.empty());
                                       ExpectSayable(controls);
                                       names += NamesOf(controls);
                                   }
                               });
        EXPECT_TRUE(shown);
        if (QString::fromLatin1(d.command) == QStringLiteral("command32835")) {
            EXPECT_TRUE(names.contains(QStringLiteral("Picture width")));
            EXPECT_TRUE(names.contains(QStringLiteral("Picture height")));
        }
    }
}
