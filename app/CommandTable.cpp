/*
 * Holds the commands of the menus, the keyboard and the toolbar as data: a command's row joins an
 * id to its texts, keys and the function to run on the main frame. Small factories such as OnView,
 * Rotate and Toggle wrap a view member into such a function, which looks the view up when it runs.
 * MakeTable lists the rows, CommandTable builds them once and hands out the same vector, and the
 * toolbar functions refer to rows by id alone. The id is therefore the link between the table, the
 * toolbar, the icons and the orientation presets of the command line.
 */
#include "CommandTable.h"

#include "ControlView.h"
#include "LatticeView.h"
#include "MainFrame.h"
#include "PictureCommands.h"
#include "PresentationMode.h"
#include "StructureExportCommand.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

using Keys = std::vector<QKeySequence>;

// Wraps a view method without parameters into a command. The pointer to the method is copied into
// the closure, while the view is asked for each time the command runs, so the table can be built
// before there is a view. OnView(&CLatticeView::ZoomIn), for one, becomes a function that calls
// ZoomIn on the view the frame has at that moment.
std::function<void(CMainFrame&)> OnView(void (CLatticeView::*operation)()) {
    return [operation](CMainFrame& frame) {
        // Without a view the command does nothing.
        if (CLatticeView* view = frame.LatticeView())
            (view->*operation)();
    };
}

// Like OnView, but for a method that takes the command's id: the key rows made by RotationKey
// share OnRotationCommand, and the id tells it which of them was pressed.
std::function<void(CMainFrame&)> Rotate(int id) {
    return [id](CMainFrame& frame) {
        if (CLatticeView* view = frame.LatticeView())
            view->OnRotationCommand(id);
    };
}

// Serves twice: as the condition in the row of Copy Measurements and as the guard inside
// CopyMeasurements. A missing view counts as no picks.
bool HasPicks(const CMainFrame& frame) {
    const CLatticeView* view = frame.LatticeView();
    return view && !view->Picks().empty();
}

// The condition in the row of View along plane normal. The view's flag is read at each call, so no
// copy of it has to be kept in step here.
bool MillerPlaneShown(const CMainFrame& frame) {
    const CLatticeView* view = frame.LatticeView();
    return view && view->m_millerShown;
}

// Works on the control panel and not on the view, so OnView cannot wrap it. Without a panel
// nothing happens.
void ShowMillerPlanes(CMainFrame& frame) {
    if (CControlView* panel = frame.ControlPanel())
        panel->ShowMillerPlanes();
}

void CopyMeasurements(CMainFrame& frame) {
    // HasPicks is true only when the frame has a view, which is why LatticeView is used without a
    // further test in the next line. With nothing picked, the clipboard keeps what it had.
    if (HasPicks(frame))
        QGuiApplication::clipboard()->setText(frame.LatticeView()->MeasurementText());
}

// A View option that the view draws over its picture: the command switches
// it, and its menu item shows whether it is on.
std::function<void(CMainFrame&)> Toggle(int CLatticeView::*option) {
    // Captures which member to switch, not a view: &CLatticeView::m_showLegend names the field in
    // whichever view the frame returns when the command runs.
    return [option](CMainFrame& frame) {
        if (CLatticeView* view = frame.LatticeView()) {
            // The options are ints, so the negation turns 0 into 1 and anything else into 0.
            view->*option = !(view->*option);
            // The picture on screen shows the old setting until it is drawn again.
            view->Redraw();
        }
    };
}

// The reading half of Toggle. A row has to give both the same member, or its mark would show the
// state of another option; the Legend row, for example, passes m_showLegend to each.
std::function<bool(const CMainFrame&)> IsOn(int CLatticeView::*option) {
    return [option](const CMainFrame& frame) {
        const CLatticeView* view = frame.LatticeView();
        // Without a view the answer is false. The ->* operator binds tighter than &&, so the field
        // is read only when view is not null.
        return view && view->*option;
    };
}

// A row that stands for a dividing line. Its id is 0, which no command uses but all separators
// share, so 0 cannot serve to look up a row. Apart from the menu it belongs to, its place in the
// list is what gives it meaning.
CommandRow Separator(const char* menuPath) {
    return {0, menuPath, "", {}, "", "", nullptr};
}

// A key without a menu item: the menu path is null, unlike in the rows of the menus. The id goes
// both into the row and into the closure made by Rotate, so the two cannot differ.
CommandRow RotationKey(int id, QKeySequence key) {
    return {id, nullptr, "", {key}, "", "", Rotate(id)};
}

// Keypad keys carry the keypad modifier, so the main keyboard's + and - do nothing,
// and Enter is both the main Return key and the keypad's Enter.
const QKeySequence kNumPlus(Qt::KeypadModifier | Qt::Key_Plus);
// These constants are built when the program starts, while the table that uses them waits for the
// first call of CommandTable. That call must not come from the initialiser of a global in another
// source file, because the order between files is not fixed.
const QKeySequence kNumMinus(Qt::KeypadModifier | Qt::Key_Minus);
const QKeySequence kReturn(Qt::Key_Return);
// Qt has separate key codes for the two keys, so a command meant for both has to list both, as
// Start animation does.
const QKeySequence kNumEnter(Qt::KeypadModifier | Qt::Key_Enter);
const QKeySequence kAltReturn(Qt::ALT | Qt::Key_Return);
const QKeySequence kAltNumEnter(Qt::AltModifier | Qt::KeypadModifier | Qt::Key_Enter);

// Makes the row of a structure. The last parameter is used twice: as the view method to call and,
// through #entry, as the text of the catalogue entry. LoadSodiumChloride gives
// &CLatticeView::LoadSodiumChloride and "LoadSodiumChloride", so a misspelt method does not
// compile, and renaming a method in its row also changes the entry text. These rows have no keys.
#define STRUCTURE(id, path, text, status, entry)                                                   \
    CommandRow {                                                                                   \
        id, path, text, {}, status, "", OnView(&CLatticeView::entry), #entry                       \
    }

// The table's texts are in the "Command" context of the translations; the menus
// and the status bar show them translated (MainFrame.cpp).
struct CommandTexts {
    // Gives the class a tr function with the context Command, and Qt's lupdate files the
    // QT_TR_NOOP texts inside the class under the same context. MakeTable has to stay a member for
    // that; outside the class its texts would lose this context. The macro ends in a private
    // section, hence the public label after it.
    Q_DECLARE_TR_FUNCTIONS(Command)

public:
    // The rows it returns hold the English source texts whatever the language, since QT_TR_NOOP
    // only marks a text and leaves it unchanged.
    static std::vector<CommandRow> MakeTable();
};

// Rows are filled by position: after the action come the catalogue entry, a condition such as
// HasPicks and a test for the on state such as IsOn, with nullptr holding the place of one that is
// skipped. The key after the tab in a menu text is only text; the QKeySequence beside it is the
// real key, so change the two together. Ids other than 0 are unique. Separators divide the rows
// around them, so order counts. A bar in a menu path leads into a submenu, as in &Lattices|&Cubic.
std::vector<CommandRow> CommandTexts::MakeTable() {
    // Each command in three lines: its id, menu, menu text and keys; its status-bar
    // prompt; its tooltip and what it does. A structure takes two: id, menu and
    // menu text; prompt and catalogue entry.
    // clang-format off
    return {
        {32768, "&File", QT_TR_NOOP("P&roperties\tAlt+Enter"), Keys{kAltReturn, kAltNumEnter},
         QT_TR_NOOP("Display the lattice\u2019s identification, structure, and classification."),
         QT_TR_NOOP("Properties"), OnView(&CLatticeView::ShowProperties)},
        Separator("&File"),
        {32834, "&File", QT_TR_NOOP("&Export Structure...\tCtrl+Shift+E"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
         QT_TR_NOOP("Write the structure on show to a file for other crystal programs: CIF, XYZ or POSCAR."),
         QT_TR_NOOP("Export structure"), ExportStructure, nullptr, CanExportStructure},
        {32835, "&File", QT_TR_NOOP("Save &Picture...\tCtrl+Shift+S"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         QT_TR_NOOP("Save the 3D view as a PNG or JPEG picture, at a size of your choice."),
         QT_TR_NOOP("Save picture"),
         [](CMainFrame& f) { SavePicture(&f, *f.LatticeView()); }},
        {32836, "&File", QT_TR_NOOP("&Copy Picture\tCtrl+C"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
         QT_TR_NOOP("Copy the 3D view to the clipboard as a picture."), QT_TR_NOOP("Copy picture"),
         [](CMainFrame& f) { CopyPicture(&f, *f.LatticeView()); }},
        Separator("&File"),
        {57665, "&File", QT_TR_NOOP("E&xit"), {},
         QT_TR_NOOP("Close the program\u2019s window and quit the program."),
         QT_TR_NOOP("Exit"), [](CMainFrame& f) { f.close(); }},

        {32770, "&View", QT_TR_NOOP("Zoom &in\tNum +"), {kNumPlus},
         QT_TR_NOOP("Show a closer view of the lattice."),
         QT_TR_NOOP("Zoom in"), OnView(&CLatticeView::ZoomIn)},
        {32769, "&View", QT_TR_NOOP("Zoom &out\tNum -"), {kNumMinus},
         QT_TR_NOOP("Show the lattice from farther away."),
         QT_TR_NOOP("Zoom out"), OnView(&CLatticeView::ZoomOut)},
        Separator("&View"),
        {32771, "&View",
         QT_TR_NOOP("&Preferences...\tCtrl+P"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
         QT_TR_NOOP("Set the lattice color scheme and rendering quality."),
         QT_TR_NOOP("Preferences"), OnView(&CLatticeView::EditPreferences)},
        Separator("&View"),
        {59392, "&View", QT_TR_NOOP("&Toolbar\tCtrl+T"), {QKeySequence(Qt::CTRL | Qt::Key_T)},
         QT_TR_NOOP("Show the toolbar."),
         QT_TR_NOOP("Show toolbar"), [](CMainFrame& f) { f.ToggleToolBar(); }},
        {59393, "&View", QT_TR_NOOP("&Status bar\tCtrl+S"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
         QT_TR_NOOP("Show the status bar."),
         QT_TR_NOOP("Show status bar"), [](CMainFrame& f) { f.ToggleStatusBar(); }},
        Separator("&View"),
        {32840, "&View", QT_TR_NOOP("&Legend"), {},
         QT_TR_NOOP("Show a key to the colours of the 3D view: the atoms, the sites and the planes."),
         QT_TR_NOOP("Show legend"), Toggle(&CLatticeView::m_showLegend), nullptr, nullptr,
         IsOn(&CLatticeView::m_showLegend)},
        {32841, "&View", QT_TR_NOOP("&Axes"), {},
         QT_TR_NOOP("Show the directions of the cell axes a, b and c in a corner of the 3D view."),
         QT_TR_NOOP("Show cell axes"), Toggle(&CLatticeView::m_showCellAxes), nullptr, nullptr,
         IsOn(&CLatticeView::m_showCellAxes)},
        {32842, "&View", QT_TR_NOOP("Atom la&bels"), {},
         QT_TR_NOOP("Show the element symbol on each atom in view."),
         QT_TR_NOOP("Show atom labels"), Toggle(&CLatticeView::m_showAtomLabels), nullptr, nullptr,
         IsOn(&CLatticeView::m_showAtomLabels)},
        Separator("&View"),
        {32850, "&View", QT_TR_NOOP("Presentation &mode\tF11"), {QKeySequence(Qt::Key_F11)},
         QT_TR_NOOP("Show the window full screen for a projector: a white or black background, thicker rods and larger text."),
         QT_TR_NOOP("Presentation mode"), [](CMainFrame& f) { f.Presentation().Toggle(); },
         nullptr, nullptr, [](const CMainFrame& f) { return f.Presentation().IsOn(); }},
        Separator("&View"),
        {32861, "&View", QT_TR_NOOP("Mill&er planes..."), {},
         QT_TR_NOOP("Show any lattice plane (hkl), layer by layer, with its spacing, on every structure."),
         QT_TR_NOOP("Miller planes"), ShowMillerPlanes},
        {32860, "&View", QT_TR_NOOP("View along plane &normal\tCtrl+N"),
         {QKeySequence(Qt::CTRL | Qt::Key_N)},
         QT_TR_NOOP("Turn the model so that the Miller plane on show faces you."),
         QT_TR_NOOP("View along plane normal"), OnView(&CLatticeView::ViewAlongMillerNormal),
         nullptr, MillerPlaneShown},
        Separator("&View"),
        {32845, "&View", QT_TR_NOOP("&Copy Measurements\tCtrl+Shift+C"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         QT_TR_NOOP("Copy the picked atoms and their distances and angle to the clipboard as text."),
         QT_TR_NOOP("Copy measurements"), CopyMeasurements, nullptr, HasPicks},

        {32772, "&Rotation", QT_TR_NOOP("&Start animation\tEnter"), Keys{kReturn, kNumEnter},
         QT_TR_NOOP("Start animation."),
         QT_TR_NOOP("Start animation"), OnView(&CLatticeView::StartAnimation)},
        {32773, "&Rotation", QT_TR_NOOP("Sto&p animation\tEsc"), {QKeySequence(Qt::Key_Escape)},
         QT_TR_NOOP("Stop animation."),
         QT_TR_NOOP("Stop animation"), OnView(&CLatticeView::StopAnimation)},
        Separator("&Rotation"),
        {32774, "&Rotation", QT_TR_NOOP("&Home\tHome"), {QKeySequence(Qt::Key_Home)},
         QT_TR_NOOP("Show the lattice in its home orientation."),
         QT_TR_NOOP("Home"), OnView(&CLatticeView::SetHomeOrientation)},
        {32775, "&Rotation", QT_TR_NOOP("&Vertex\tCtrl+V"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
         QT_TR_NOOP("Show the lattice looking toward a vertex."),
         QT_TR_NOOP("Vertex"), OnView(&CLatticeView::SetVertexOrientation)},
        {32776, "&Rotation",
         QT_TR_NOOP("Vertex &forward\tCtrl+F"), {QKeySequence(Qt::CTRL | Qt::Key_F)},
         QT_TR_NOOP("Show the lattice looking forward toward a vertex."),
         QT_TR_NOOP("Vertex forward"), OnView(&CLatticeView::SetVertexForwardOrientation)},
        {32777, "&Rotation", QT_TR_NOOP("&Edge\tCtrl+E"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
         QT_TR_NOOP("Show the lattice looking along an edge."),
         QT_TR_NOOP("Edge"), OnView(&CLatticeView::SetEdgeOrientation)},

        RotationKey(32822, QKeySequence(Qt::Key_Left)),
        RotationKey(32823, QKeySequence(Qt::CTRL | Qt::Key_Left)),
        RotationKey(32824, QKeySequence(Qt::Key_Right)),
        RotationKey(32825, QKeySequence(Qt::CTRL | Qt::Key_Right)),
        RotationKey(32826, QKeySequence(Qt::Key_Up)),
        RotationKey(32827, QKeySequence(Qt::CTRL | Qt::Key_Up)),
        RotationKey(32828, QKeySequence(Qt::Key_Down)),
        RotationKey(32829, QKeySequence(Qt::CTRL | Qt::Key_Down)),
        RotationKey(32830, QKeySequence(Qt::Key_Insert)),
        RotationKey(32831, QKeySequence(Qt::CTRL | Qt::Key_Insert)),
        RotationKey(32832, QKeySequence(Qt::Key_Delete)),
        RotationKey(32833, QKeySequence(Qt::CTRL | Qt::Key_Delete)),

        STRUCTURE(32778, "&Lattices|&Cubic",        QT_TR_NOOP("&Primitive"),
                  QT_TR_NOOP("Display a primitive cubic lattice."),            LoadPrimitiveCubic),
        STRUCTURE(32779, "&Lattices|&Cubic",        QT_TR_NOOP("&Body-centered"),
                  QT_TR_NOOP("Display a body-centered cubic lattice."),
                  LoadBodyCenteredCubic),
        STRUCTURE(32780, "&Lattices|&Cubic",        QT_TR_NOOP("&Face-centered"),
                  QT_TR_NOOP("Display a face-centered cubic lattice."),
                  LoadFaceCenteredCubic),
        STRUCTURE(32781, "&Lattices|&Tetragonal",   QT_TR_NOOP("&Primitive"),
                  QT_TR_NOOP("Display a primitive tetragonal lattice."),
                  LoadPrimitiveTetragonal),
        STRUCTURE(32782, "&Lattices|&Tetragonal",   QT_TR_NOOP("&Body-centered"),
                  QT_TR_NOOP("Display a body-centered tetragonal lattice."),
                  LoadBodyCenteredTetragonal),
        STRUCTURE(32783, "&Lattices|&Orthorhombic", QT_TR_NOOP("&Primitive"),
                  QT_TR_NOOP("Display a primitive orthorhombic lattice."),
                  LoadPrimitiveOrthorhombic),
        STRUCTURE(32784, "&Lattices|&Orthorhombic", QT_TR_NOOP("&Body-centered"),
                  QT_TR_NOOP("Display a body-centered orthorhombic lattice."),
                  LoadBodyCenteredOrthorhombic),
        STRUCTURE(32785, "&Lattices|&Orthorhombic", QT_TR_NOOP("&End-centered"),
                  QT_TR_NOOP("Display an end-centered orthorhombic lattice."),
                  LoadEndCenteredOrthorhombic),
        STRUCTURE(32786, "&Lattices|&Orthorhombic", QT_TR_NOOP("&Face-centered"),
                  QT_TR_NOOP("Display a face-centered orthorhombic lattice."),
                  LoadFaceCenteredOrthorhombic),
        STRUCTURE(32787, "&Lattices",               QT_TR_NOOP("&Hexagonal"),
                  QT_TR_NOOP("Display a hexagonal lattice."),
                  LoadPrimitiveHexagonal),
        STRUCTURE(32788, "&Lattices",               QT_TR_NOOP("T&rigonal"),
                  QT_TR_NOOP("Display a trigonal lattice."),
                  LoadPrimitiveTrigonal),
        STRUCTURE(32789, "&Lattices|&Monoclinic",   QT_TR_NOOP("&Primitive"),
                  QT_TR_NOOP("Display a primitive monoclinic lattice."),
                  LoadPrimitiveMonoclinic),
        STRUCTURE(32790, "&Lattices|&Monoclinic",   QT_TR_NOOP("&End-centered"),
                  QT_TR_NOOP("Display an end-centered monoclinic lattice."),
                  LoadEndCenteredMonoclinic),
        STRUCTURE(32791, "&Lattices",               QT_TR_NOOP("Tricli&nic"),
                  QT_TR_NOOP("Display a triclinic lattice."),
                  LoadPrimitiveTriclinic),
        STRUCTURE(32792, "Close-&packed",           QT_TR_NOOP("&Cubic"),
                  QT_TR_NOOP("Display a close packed cubic lattice."),
                  LoadClosePackedCubic),
        STRUCTURE(32793, "Close-&packed",           QT_TR_NOOP("&Hexagonal"),
                  QT_TR_NOOP("Display a close packed hexagonal lattice."),
                  LoadClosePackedHexagonal),
        STRUCTURE(32794, "&Elements",               QT_TR_NOOP("&Aluminum"),
                  QT_TR_NOOP("Display an aluminum lattice."),                  LoadAluminum),
        STRUCTURE(32795, "&Elements",               QT_TR_NOOP("&Carbon"),
                  QT_TR_NOOP("Display a carbon lattice."),                     LoadCarbon),
        STRUCTURE(32796, "&Elements",               QT_TR_NOOP("C&opper"),
                  QT_TR_NOOP("Display a copper lattice."),                     LoadCopper),
        STRUCTURE(32797, "&Elements",               QT_TR_NOOP("&Gold"),
                  QT_TR_NOOP("Display a gold lattice."),                       LoadGold),
        STRUCTURE(32798, "&Elements",               QT_TR_NOOP("&Iron"),
                  QT_TR_NOOP("Display an iron lattice."),                      LoadIron),
        STRUCTURE(32799, "&Elements",               QT_TR_NOOP("&Magnesium"),
                  QT_TR_NOOP("Display a magnesium lattice."),                  LoadMagnesium),
        STRUCTURE(32800, "&Elements",               QT_TR_NOOP("&Platinum"),
                  QT_TR_NOOP("Display a platinum lattice."),                   LoadPlatinum),
        STRUCTURE(32801, "&Elements",               QT_TR_NOOP("&Silicon"),
                  QT_TR_NOOP("Display a silicon lattice."),                    LoadSilicon),
        STRUCTURE(32802, "&Elements",               QT_TR_NOOP("So&dium"),
                  QT_TR_NOOP("Display a sodium lattice."),                     LoadSodium),
        STRUCTURE(32803, "&Elements",               QT_TR_NOOP("&Tungsten"),
                  QT_TR_NOOP("Display a tungsten lattice."),                   LoadTungsten),
        STRUCTURE(32804, "&Compounds",              QT_TR_NOOP("&Barium chloride"),
                  QT_TR_NOOP("Display a barium chloride lattice."),            LoadBariumChloride),
        STRUCTURE(32805, "&Compounds",              QT_TR_NOOP("Beryllium o&xide"),
                  QT_TR_NOOP("Display a beryllium oxide lattice."),            LoadBerylliumOxide),
        STRUCTURE(32806, "&Compounds",              QT_TR_NOOP("&Cadmium chloride"),
                  QT_TR_NOOP("Display a cadmium chloride lattice."),           LoadCadmiumChloride),
        STRUCTURE(32807, "&Compounds",              QT_TR_NOOP("Cadmium &iodide"),
                  QT_TR_NOOP("Display a cadmium iodide lattice."),             LoadCadmiumIodide),
        STRUCTURE(32808, "&Compounds",              QT_TR_NOOP("Cadmium &selenide"),
                  QT_TR_NOOP("Display a cadmium selenide lattice."),           LoadCadmiumSelenide),
        STRUCTURE(32809, "&Compounds",              QT_TR_NOOP("Calcium &fluoride"),
                  QT_TR_NOOP("Display a calcium fluoride lattice."),           LoadCalciumFluoride),
        STRUCTURE(32810, "&Compounds",              QT_TR_NOOP("Cesium c&hloride"),
                  QT_TR_NOOP("Display a cesium chloride lattice."),            LoadCesiumChloride),
        STRUCTURE(32811, "&Compounds",              QT_TR_NOOP("Cesium i&odide"),
                  QT_TR_NOOP("Display a cesium iodide lattice."),              LoadCesiumIodide),
        STRUCTURE(32812, "&Compounds",              QT_TR_NOOP("Cobalt s&elenide"),
                  QT_TR_NOOP("Display a cobalt selenide lattice."),            LoadCobaltSelenide),
        STRUCTURE(32813, "&Compounds",              QT_TR_NOOP("&Lithium oxide"),
                  QT_TR_NOOP("Display a lithium oxide lattice."),              LoadLithiumOxide),
        STRUCTURE(32814, "&Compounds",              QT_TR_NOOP("&Magnesium chloride"),
                  QT_TR_NOOP("Display a magnesium chloride lattice."),
                  LoadMagnesiumChloride),
        STRUCTURE(32815, "&Compounds",              QT_TR_NOOP("Nic&kel arsenide"),
                  QT_TR_NOOP("Display a nickel arsenide lattice."),            LoadNickelArsenide),
        STRUCTURE(32816, "&Compounds",              QT_TR_NOOP("Potassium b&romide"),
                  QT_TR_NOOP("Display a potassium bromide lattice."),
                  LoadPotassiumBromide),
        STRUCTURE(32817, "&Compounds",              QT_TR_NOOP("Potassium s&ulfide"),
                  QT_TR_NOOP("Display a potassium sulfide lattice."),
                  LoadPotassiumSulfide),
        STRUCTURE(32818, "&Compounds",              QT_TR_NOOP("So&dium chloride"),
                  QT_TR_NOOP("Display a sodium chloride lattice."),            LoadSodiumChloride),
        STRUCTURE(32819, "&Compounds",              QT_TR_NOOP("&Vanadium bromide"),
                  QT_TR_NOOP("Display a vanadium bromide lattice."),           LoadVanadiumBromide),
        STRUCTURE(32820, "&Compounds",              QT_TR_NOOP("&Zinc sulfide I"),
                  QT_TR_NOOP("Display a zinc sulfide I lattice."),             LoadZincSulfideI),
        STRUCTURE(32821, "&Compounds",              QT_TR_NOOP("Zi&nc sulfide II"),
                  QT_TR_NOOP("Display a zinc sulfide II lattice."),            LoadZincSulfideII),

        {57667, "&Help", QT_TR_NOOP("Help &topics\tF1"), {QKeySequence(Qt::Key_F1)},
         QT_TR_NOOP("Display the program\u2019s Help topics."),
         QT_TR_NOOP("Help topics"), [](CMainFrame& f) { f.ShowHelpTopics(); }},
        Separator("&Help"),
        {57664, "&Help", QT_TR_NOOP("&About Orbilite"), {},
         QT_TR_NOOP("Display the program\u2019s version number and copyright notice."),
         QT_TR_NOOP("About Orbilite"), [](CMainFrame& f) { f.ShowAbout(); }},
    };
    // clang-format on
}

#undef STRUCTURE

} // namespace

// The vector is const and is not rebuilt, so callers may keep references to its rows while the
// program runs.
const std::vector<CommandRow>& CommandTable() {
    // Built at the first call; C++ runs the initialiser of a local static once, even when several
    // threads arrive together.
    static const std::vector<CommandRow> table = CommandTexts::MakeTable();
    return table;
}

// The toolbar's commands in order, as ids of the table above, with 0 as the gap between groups.
// Nothing checks the ids here: a new one needs a row in MakeTable for its texts and action and a
// case in ToolbarIcon for its picture.
const std::vector<int>& ToolbarCommands() {
    // Reads as Properties, gap, Zoom in, Zoom out, gap, Preferences, gap, Start and Stop
    // animation, gap, Home, gap, Help topics. The ids need not ascend: 32770 stands before 32769.
    static const std::vector<int> buttons = {32768, 0,     32770, 32769, 0, 32771, 0,
                                             32772, 32773, 0,     32774, 0, 57667};
    return buttons;
}

// Maps a toolbar id to a path in Qt's resource system, where paths begin with :/. The eight
// commands of ToolbarCommands all have a case. The strings are literals, so a caller can keep the
// pointer and must not free it.
const char* ToolbarIcon(int id) {
    switch (id) {
    case 32768:
        return ":/icons/properties.svg";
    case 32770:
        return ":/icons/zoom-in.svg";
    case 32769:
        return ":/icons/zoom-out.svg";
    case 32771:
        return ":/icons/preferences.svg";
    case 32772:
        return ":/icons/start-animation.svg";
    case 32773:
        return ":/icons/stop-animation.svg";
    case 32774:
        return ":/icons/home.svg";
    case 57667:
        return ":/icons/help.svg";
    default:
        // Ids without an icon, including the 0 of a gap, give null, so a caller has to test the
        // result before using it as a path.
        return nullptr;
    }
}
