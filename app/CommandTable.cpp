#include "CommandTable.h"

#include "LatticeView.h"
#include "MainFrame.h"
#include "PictureCommands.h"
#include "StructureExportCommand.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Keys = std::vector<QKeySequence>;

std::function<void(CMainFrame&)> OnView(void (CLatticeView::*operation)()) {
    return [operation](CMainFrame& frame) {
        if (CLatticeView* view = frame.LatticeView())
            (view->*operation)();
    };
}

std::function<void(CMainFrame&)> Rotate(int id) {
    return [id](CMainFrame& frame) {
        if (CLatticeView* view = frame.LatticeView())
            view->OnRotationCommand(id);
    };
}

bool HasPicks(const CMainFrame& frame) {
    const CLatticeView* view = frame.LatticeView();
    return view && !view->Picks().empty();
}

void CopyMeasurements(CMainFrame& frame) {
    if (HasPicks(frame))
        QGuiApplication::clipboard()->setText(frame.LatticeView()->MeasurementText());
}

// A View option that the view draws over its picture: the command switches
// it, and its menu item shows whether it is on.
std::function<void(CMainFrame&)> Toggle(int CLatticeView::*option) {
    return [option](CMainFrame& frame) {
        if (CLatticeView* view = frame.LatticeView()) {
            view->*option = !(view->*option);
            view->Redraw();
        }
    };
}

std::function<bool(const CMainFrame&)> IsOn(int CLatticeView::*option) {
    return [option](const CMainFrame& frame) {
        const CLatticeView* view = frame.LatticeView();
        return view && view->*option;
    };
}

CommandRow Separator(const char* menuPath) {
    return {0, menuPath, "", {}, "", "", nullptr};
}

CommandRow RotationKey(int id, QKeySequence key) {
    return {id, nullptr, "", {key}, "", "", Rotate(id)};
}

// Keypad keys carry the keypad modifier, so the main keyboard's + and - do nothing,
// and Enter is both the main Return key and the keypad's Enter.
const QKeySequence kNumPlus(Qt::KeypadModifier | Qt::Key_Plus);
const QKeySequence kNumMinus(Qt::KeypadModifier | Qt::Key_Minus);
const QKeySequence kReturn(Qt::Key_Return);
const QKeySequence kNumEnter(Qt::KeypadModifier | Qt::Key_Enter);
const QKeySequence kAltReturn(Qt::ALT | Qt::Key_Return);
const QKeySequence kAltNumEnter(Qt::AltModifier | Qt::KeypadModifier | Qt::Key_Enter);

#define STRUCTURE(id, path, text, status, entry)                                                   \
    CommandRow {                                                                                   \
        id, path, text, {}, status, "", OnView(&CLatticeView::entry), #entry                       \
    }

std::vector<CommandRow> MakeTable() {
    // Each command in three lines: its id, menu, menu text and keys; its status-bar
    // prompt; its tooltip and what it does. A structure takes two: id, menu and
    // menu text; prompt and catalogue entry.
    // clang-format off
    return {
        {32768, "&File", "P&roperties\tAlt+Enter", Keys{kAltReturn, kAltNumEnter},
         "Display the lattice\u2019s identification, structure, and classification.",
         "Properties", OnView(&CLatticeView::ShowProperties)},
        Separator("&File"),
        {32834, "&File", "&Export Structure...\tCtrl+Shift+E",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
         "Write the structure on show to a file for other crystal programs: CIF, XYZ or POSCAR.",
         "Export structure", ExportStructure, nullptr, CanExportStructure},
        {32835, "&File", "Save &Picture...\tCtrl+Shift+S",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         "Save the 3D view as a PNG or JPEG picture, at a size of your choice.", "Save picture",
         [](CMainFrame& f) { SavePicture(&f, *f.LatticeView()); }},
        {32836, "&File", "&Copy Picture\tCtrl+C", {QKeySequence(Qt::CTRL | Qt::Key_C)},
         "Copy the 3D view to the clipboard as a picture.", "Copy picture",
         [](CMainFrame& f) { CopyPicture(&f, *f.LatticeView()); }},
        Separator("&File"),
        {57665, "&File", "E&xit", {},
         "Close the program\u2019s window and quit the program.",
         "Exit", [](CMainFrame& f) { f.close(); }},

        {32770, "&View", "Zoom &in\tNum +", {kNumPlus},
         "Show a closer view of the lattice.",
         "Zoom in", OnView(&CLatticeView::ZoomIn)},
        {32769, "&View", "Zoom &out\tNum -", {kNumMinus},
         "Show the lattice from farther away.",
         "Zoom out", OnView(&CLatticeView::ZoomOut)},
        Separator("&View"),
        {32771, "&View", "&Preferences...\tCtrl+P", {QKeySequence(Qt::CTRL | Qt::Key_P)},
         "Set the lattice color scheme and rendering quality.",
         "Preferences", OnView(&CLatticeView::EditPreferences)},
        Separator("&View"),
        {59392, "&View", "&Toolbar\tCtrl+T", {QKeySequence(Qt::CTRL | Qt::Key_T)},
         "Show the toolbar.",
         "Show toolbar", [](CMainFrame& f) { f.ToggleToolBar(); }},
        {59393, "&View", "&Status bar\tCtrl+S", {QKeySequence(Qt::CTRL | Qt::Key_S)},
         "Show the status bar.",
         "Show status bar", [](CMainFrame& f) { f.ToggleStatusBar(); }},
        Separator("&View"),
        {32840, "&View", "&Legend", {},
         "Show a key to the colours of the 3D view: the atoms, the sites and the planes.",
         "Show legend", Toggle(&CLatticeView::m_showLegend), nullptr, nullptr,
         IsOn(&CLatticeView::m_showLegend)},
        {32841, "&View", "&Axes", {},
         "Show the directions of the cell axes a, b and c in a corner of the 3D view.",
         "Show cell axes", Toggle(&CLatticeView::m_showCellAxes), nullptr, nullptr,
         IsOn(&CLatticeView::m_showCellAxes)},
        {32842, "&View", "Atom la&bels", {},
         "Show the element symbol on each atom in view.",
         "Show atom labels", Toggle(&CLatticeView::m_showAtomLabels), nullptr, nullptr,
         IsOn(&CLatticeView::m_showAtomLabels)},
        Separator("&View"),
        {32845, "&View", "&Copy Measurements\tCtrl+Shift+C",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         "Copy the picked atoms and their distances and angle to the clipboard as text.",
         "Copy measurements", CopyMeasurements, nullptr, HasPicks},

        {32772, "&Rotation", "&Start animation\tEnter", Keys{kReturn, kNumEnter},
         "Start animation.",
         "Start animation", OnView(&CLatticeView::StartAnimation)},
        {32773, "&Rotation", "Sto&p animation\tEsc", {QKeySequence(Qt::Key_Escape)},
         "Stop animation.",
         "Stop animation", OnView(&CLatticeView::StopAnimation)},
        Separator("&Rotation"),
        {32774, "&Rotation", "&Home\tHome", {QKeySequence(Qt::Key_Home)},
         "Show the lattice in its home orientation.",
         "Home", OnView(&CLatticeView::SetHomeOrientation)},
        {32775, "&Rotation", "&Vertex\tCtrl+V", {QKeySequence(Qt::CTRL | Qt::Key_V)},
         "Show the lattice looking toward a vertex.",
         "Vertex", OnView(&CLatticeView::SetVertexOrientation)},
        {32776, "&Rotation", "Vertex &forward\tCtrl+F", {QKeySequence(Qt::CTRL | Qt::Key_F)},
         "Show the lattice looking forward toward a vertex.",
         "Vertex forward", OnView(&CLatticeView::SetVertexForwardOrientation)},
        {32777, "&Rotation", "&Edge\tCtrl+E", {QKeySequence(Qt::CTRL | Qt::Key_E)},
         "Show the lattice looking along an edge.",
         "Edge", OnView(&CLatticeView::SetEdgeOrientation)},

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

        STRUCTURE(32778, "&Lattices|&Cubic",        "&Primitive",
                  "Display a primitive cubic lattice.",            LoadPrimitiveCubic),
        STRUCTURE(32779, "&Lattices|&Cubic",        "&Body-centered",
                  "Display a body-centered cubic lattice.",        LoadBodyCenteredCubic),
        STRUCTURE(32780, "&Lattices|&Cubic",        "&Face-centered",
                  "Display a face-centered cubic lattice.",        LoadFaceCenteredCubic),
        STRUCTURE(32781, "&Lattices|&Tetragonal",   "&Primitive",
                  "Display a primitive tetragonal lattice.",       LoadPrimitiveTetragonal),
        STRUCTURE(32782, "&Lattices|&Tetragonal",   "&Body-centered",
                  "Display a body-centered tetragonal lattice.",   LoadBodyCenteredTetragonal),
        STRUCTURE(32783, "&Lattices|&Orthorhombic", "&Primitive",
                  "Display a primitive orthorhombic lattice.",     LoadPrimitiveOrthorhombic),
        STRUCTURE(32784, "&Lattices|&Orthorhombic", "&Body-centered",
                  "Display a body-centered orthorhombic lattice.", LoadBodyCenteredOrthorhombic),
        STRUCTURE(32785, "&Lattices|&Orthorhombic", "&End-centered",
                  "Display an end-centered orthorhombic lattice.", LoadEndCenteredOrthorhombic),
        STRUCTURE(32786, "&Lattices|&Orthorhombic", "&Face-centered",
                  "Display a face-centered orthorhombic lattice.", LoadFaceCenteredOrthorhombic),
        STRUCTURE(32787, "&Lattices",               "&Hexagonal",
                  "Display a hexagonal lattice.",                  LoadPrimitiveHexagonal),
        STRUCTURE(32788, "&Lattices",               "T&rigonal",
                  "Display a trigonal lattice.",                   LoadPrimitiveTrigonal),
        STRUCTURE(32789, "&Lattices|&Monoclinic",   "&Primitive",
                  "Display a primitive monoclinic lattice.",       LoadPrimitiveMonoclinic),
        STRUCTURE(32790, "&Lattices|&Monoclinic",   "&End-centered",
                  "Display an end-centered monoclinic lattice.",   LoadEndCenteredMonoclinic),
        STRUCTURE(32791, "&Lattices",               "Tricli&nic",
                  "Display a triclinic lattice.",                  LoadPrimitiveTriclinic),
        STRUCTURE(32792, "Close-&packed",           "&Cubic",
                  "Display a close packed cubic lattice.",         LoadClosePackedCubic),
        STRUCTURE(32793, "Close-&packed",           "&Hexagonal",
                  "Display a close packed hexagonal lattice.",     LoadClosePackedHexagonal),
        STRUCTURE(32794, "&Elements",               "&Aluminum",
                  "Display an aluminum lattice.",                  LoadAluminum),
        STRUCTURE(32795, "&Elements",               "&Carbon",
                  "Display a carbon lattice.",                     LoadCarbon),
        STRUCTURE(32796, "&Elements",               "C&opper",
                  "Display a copper lattice.",                     LoadCopper),
        STRUCTURE(32797, "&Elements",               "&Gold",
                  "Display a gold lattice.",                       LoadGold),
        STRUCTURE(32798, "&Elements",               "&Iron",
                  "Display an iron lattice.",                      LoadIron),
        STRUCTURE(32799, "&Elements",               "&Magnesium",
                  "Display a magnesium lattice.",                  LoadMagnesium),
        STRUCTURE(32800, "&Elements",               "&Platinum",
                  "Display a platinum lattice.",                   LoadPlatinum),
        STRUCTURE(32801, "&Elements",               "&Silicon",
                  "Display a silicon lattice.",                    LoadSilicon),
        STRUCTURE(32802, "&Elements",               "So&dium",
                  "Display a sodium lattice.",                     LoadSodium),
        STRUCTURE(32803, "&Elements",               "&Tungsten",
                  "Display a tungsten lattice.",                   LoadTungsten),
        STRUCTURE(32804, "&Compounds",              "&Barium chloride",
                  "Display a barium chloride lattice.",            LoadBariumChloride),
        STRUCTURE(32805, "&Compounds",              "Beryllium o&xide",
                  "Display a beryllium oxide lattice.",            LoadBerylliumOxide),
        STRUCTURE(32806, "&Compounds",              "&Cadmium chloride",
                  "Display a cadmium chloride lattice.",           LoadCadmiumChloride),
        STRUCTURE(32807, "&Compounds",              "Cadmium &iodide",
                  "Display a cadmium iodide lattice.",             LoadCadmiumIodide),
        STRUCTURE(32808, "&Compounds",              "Cadmium &selenide",
                  "Display a cadmium selenide lattice.",           LoadCadmiumSelenide),
        STRUCTURE(32809, "&Compounds",              "Calcium &fluoride",
                  "Display a calcium fluoride lattice.",           LoadCalciumFluoride),
        STRUCTURE(32810, "&Compounds",              "Cesium c&hloride",
                  "Display a cesium chloride lattice.",            LoadCesiumChloride),
        STRUCTURE(32811, "&Compounds",              "Cesium i&odide",
                  "Display a cesium iodide lattice.",              LoadCesiumIodide),
        STRUCTURE(32812, "&Compounds",              "Cobalt s&elenide",
                  "Display a cobalt selenide lattice.",            LoadCobaltSelenide),
        STRUCTURE(32813, "&Compounds",              "&Lithium oxide",
                  "Display a lithium oxide lattice.",              LoadLithiumOxide),
        STRUCTURE(32814, "&Compounds",              "&Magnesium chloride",
                  "Display a magnesium chloride lattice.",         LoadMagnesiumChloride),
        STRUCTURE(32815, "&Compounds",              "Nic&kel arsenide",
                  "Display a nickel arsenide lattice.",            LoadNickelArsenide),
        STRUCTURE(32816, "&Compounds",              "Potassium b&romide",
                  "Display a potassium bromide lattice.",          LoadPotassiumBromide),
        STRUCTURE(32817, "&Compounds",              "Potassium s&ulfide",
                  "Display a potassium sulfide lattice.",          LoadPotassiumSulfide),
        STRUCTURE(32818, "&Compounds",              "So&dium chloride",
                  "Display a sodium chloride lattice.",            LoadSodiumChloride),
        STRUCTURE(32819, "&Compounds",              "&Vanadium bromide",
                  "Display a vanadium bromide lattice.",           LoadVanadiumBromide),
        STRUCTURE(32820, "&Compounds",              "&Zinc sulfide I",
                  "Display a zinc sulfide I lattice.",             LoadZincSulfideI),
        STRUCTURE(32821, "&Compounds",              "Zi&nc sulfide II",
                  "Display a zinc sulfide II lattice.",            LoadZincSulfideII),

        {57667, "&Help", "Help &topics\tF1", {QKeySequence(Qt::Key_F1)},
         "Display the program\u2019s Help topics.",
         "Help topics", [](CMainFrame& f) { f.ShowHelpTopics(); }},
        Separator("&Help"),
        {57664, "&Help", "&About Orbilite", {},
         "Display the program\u2019s version number and copyright notice.",
         "About Orbilite", [](CMainFrame& f) { f.ShowAbout(); }},
    };
    // clang-format on
}

#undef STRUCTURE

} // namespace

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> table = MakeTable();
    return table;
}

const std::vector<int>& ToolbarCommands() {
    static const std::vector<int> buttons = {32768, 0,     32770, 32769, 0, 32771, 0,
                                             32772, 32773, 0,     32774, 0, 57667};
    return buttons;
}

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
        return nullptr;
    }
}
