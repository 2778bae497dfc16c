/*
 * Turns the command line into either an exit status with text to print or a filled StartupRequest
 * for the window. HandleCommandLine registers the program's options together with those Qt reads
 * itself, parses, and then works in a fixed order: parse errors, help, version, renderer, list,
 * structure name, window options, picture options, structure export, display check. The Read
 * helpers report failure by putting one finished message into err, and their caller turns that
 * into status 2. Nothing here prints, and the chosen renderer leaves through SetRequestedRenderer
 * instead of the request.
 */
#include "CommandLine.h"

#include "Catalogue.h"
#include "CatalogueDescription.h"
#include "CatalogueNames.h"
#include "Lattice.h"
#include "Material.h"
#include "OrbiliteVersion.h"
#include "PictureRender.h"
#include "RendererChoice.h"
#include "StructureFile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The ranges and names in this text are typed by hand, while the checks use the tables below.
// Raising the upper bound of quality from 10 in kNumberOptions, for example, leaves the help
// saying 1 to 10 until it is edited too.
const char kUsage[] =
    "Usage: orbilite [--help] [--version] [--renderer=fast|classic]\n"
    "       orbilite [STRUCTURE] [--block] [--orientation=NAME] [--scheme=N] [--quality=N]\n"
    "                [--presentation]\n"
    "       orbilite STRUCTURE --export-structure=FILE\n"
    "       orbilite [STRUCTURE] [window options] --export-image=FILE [--size=WxH]\n"
    "                [--transparent] [--dpi=N]\n"
    "       orbilite --list\n"
    "\n"
    "Orbilite shows the geometry of crystal structures in 3D: the fourteen Bravais\n"
    "lattices, the cubic and hexagonal close packings with their planes and holes,\n"
    "and the structures of elements and compounds. Choose a structure from the\n"
    "menus, turn it with the mouse or the arrow keys, and press F1 for help.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  --help-all     print this help with the window-system options and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --renderer=fast|classic, --renderer fast|classic\n"
    "                 draw with the fast renderer (the default where the graphics\n"
    "                 driver offers GLSL 1.20) or the classic one; the environment\n"
    "                 variable ORBILITE_RENDERER does the same\n"
    "  STRUCTURE      start with this structure of the menus, named as --list\n"
    "                 prints it (\"Sodium chloride\"; case, spaces and hyphens do\n"
    "                 not matter) or by its entry (SodiumChloride)\n"
    "  --list         print the names of the structures and exit\n"
    "  --block        show the block of 2 x 2 x 2 cells\n"
    "  --orientation=home|vertex|vertex-forward|edge\n"
    "                 start in this orientation of the Rotation menu\n"
    "  --scheme=N     the colour scheme, 1 to 7 in the order of Preferences\n"
    "  --quality=N    the rendering quality, 1 (fastest) to 10 (best)\n"
    "  --presentation start in presentation mode: full screen on a white or black\n"
    "                 background, for a projector (F11 leaves it); a picture of\n"
    "                 --export-image is drawn in its look\n"
    "  --export-structure=FILE\n"
    "                 write STRUCTURE's cell to FILE and exit, without a window:\n"
    "                 CIF (.cif), extended XYZ (.xyz) or VASP POSCAR (.vasp, or a\n"
    "                 file named POSCAR); for the elements and compounds\n"
    "  --export-image=FILE\n"
    "                 draw STRUCTURE (primitive cubic without one), as the window\n"
    "                 options set it up, into a PNG or JPEG picture and exit,\n"
    "                 without showing a window (a display is needed)\n"
    "  --size=WxH     the picture's size in pixels, up to 8192x8192 (800x600)\n"
    "  --transparent  leave the background out of a PNG picture\n"
    "  --dpi=N        write N dots per inch into the picture (such as 300)\n"
    "\n"
    "Window-system options of Qt (such as -platform) are accepted as well;\n"
    "--help-all lists them. The exit status is 0 on success, 2 for a bad option,\n"
    "value or structure, and 1 when a file cannot be written or there is no display.\n";

// The options that QGuiApplication and QApplication take from the command line
// on Linux, with one dash or two. They are left for Qt to read; here they only
// need to be known, so that anything else can be reported.
struct QtOption {
    // Written without dashes, as QCommandLineOption wants it; QtOptionsHelp puts one dash in front
    // for the listing.
    const char* name;
    const char* value; // nullptr for a switch
    const char* help;
};
// Whether an entry has a value decides how the parser reads the next argument. With -style Fusion,
// the value name makes Fusion the option's value; as a switch, style would leave Fusion over as a
// structure name, and HandleCommandLine would refuse it as unknown.
const QtOption kQtOptions[] = {
    {"platform", "name[:options]", "the platform plugin (xcb, wayland, offscreen, ...)"},
    {"platformpluginpath", "path", "a folder to load platform plugins from"},
    {"platformtheme", "theme", "the platform theme"},
    {"plugin", "plugin", "an additional plugin to load"},
    {"qwindowgeometry", "geometry", "the main window's geometry, as WxH+X+Y"},
    {"geometry", "geometry", "the same as -qwindowgeometry (X11)"},
    {"qwindowicon", "icon", "the main window's icon"},
    {"qwindowtitle", "title", "the main window's title"},
    {"title", "title", "the same as -qwindowtitle (X11)"},
    {"name", "name", "the application's name for the window manager (X11)"},
    {"display", "hostname:screen", "the X display to use"},
    {"visual", "visual", "the X visual to use (X11)"},
    {"session", "session", "restore the application from an earlier session"},
    {"style", "style", "the widget style (Fusion, ...)"},
    {"stylesheet", "file", "a style sheet to apply"},
    {"reverse", nullptr, "lay out the window right to left"},
    {"widgetcount", nullptr, "print the number of widgets left at the end"},
    {"nograb", nullptr, "never grab the mouse or the keyboard (X11)"},
    {"dograb", nullptr, "grab even where -nograb is implied (X11)"},
    {"sync", nullptr, "run X synchronously, for debugging (X11)"},
};

// Appended to kUsage for --help-all. Built from kQtOptions, the same table that HandleCommandLine
// registers, so the options listed are the ones accepted.
std::string QtOptionsHelp() {
    std::string text = "\nWindow-system options (read by Qt):\n";
    for (const QtOption& option : kQtOptions) {
        std::string left = std::string("  -") + option.name;
        if (option.value)
            left += std::string(" <") + option.value + ">";
        // Pads the left column to 36 characters but keeps at least two spaces before the help. "
        // -style <style>" has 16 characters and is filled up to 36; an entry of 40 would become 42
        // and push its help to the right.
        left.resize(std::max<std::size_t>(left.size() + 2, 36), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

// The argument that named an unknown option, dashes and all, as the user wrote it.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        // After a lone -- the parser takes everything as positional, so no option can stand there.
        if (argument == QLatin1String("--"))
            break;
        // Reduces the argument to the form in which the parser reports a name: --foo=3 is cut at
        // the equals sign to --foo, then loses its dashes and is compared as foo.
        QString stripped = argument.section(QLatin1Char('='), 0, 0);
        while (stripped.startsWith(QLatin1Char('-')))
            stripped.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && stripped == name)
            return argument;
    }
    return name;
}

// The window's options with a value, checked here so that a bad one ends the
// program before any window.
struct NumberOption {
    const char* name;
    // Both bounds are themselves allowed values.
    int min, max;
    // A pointer to member lets one loop in ReadWindowOptions store all the numbers. The field is
    // optional, so an option that was not given can be told from one that was.
    std::optional<int> StartupRequest::*field;
};
// HandleCommandLine registers an option for each row and ReadWindowOptions checks and stores it,
// so a new numeric option needs a row here, a field in StartupRequest and a line in kUsage.
const NumberOption kNumberOptions[] = {
    {"scheme", 1, kColorSchemeCount, &StartupRequest::scheme},
    {"quality", 1, 10, &StartupRequest::quality},
    {"dpi", 1, 2400, &StartupRequest::dotsPerInch},
};

// The presets of the Rotation menu, by the commands that set them.
struct OrientationName {
    const char* name;
    int command;
};
// The numbers repeat the ids of the Rotation rows in CommandTable.cpp: 32774 is Home, 32775
// Vertex, 32776 Vertex forward and 32777 Edge. An id changed there has to be changed here as well.
const OrientationName kOrientations[] = {
    {"home", 32774},
    {"vertex", 32775},
    {"vertex-forward", 32776},
    {"edge", 32777},
};

// Goes through QString because the width of wchar_t differs between platforms; toStdString then
// yields UTF-8.
std::string Utf8(const wchar_t* text) {
    return QString::fromWCharArray(text).toStdString();
}

std::string StructureList() {
    std::string list;
    for (const CatalogueRow& row : kCatalogue)
        list += Utf8(row.name) + "\n";
    return list;
}

// Reads the window's options into the request; false with the message on a bad value.
bool ReadWindowOptions(const QCommandLineParser& parser, StartupRequest& request,
                       std::string& err) {
    request.block = parser.isSet(QStringLiteral("block"));
    request.presentation = parser.isSet(QStringLiteral("presentation"));
    if (parser.isSet(QStringLiteral("orientation"))) {
        // An option given twice keeps both values, and the last one counts. The list cannot be
        // empty here, because isSet was true and the option takes a value.
        const QString name = parser.values(QStringLiteral("orientation")).constLast();
        // The comparison is exact, so Home with a capital is refused.
        const auto known =
            std::find_if(std::begin(kOrientations), std::end(kOrientations),
                         [&](const OrientationName& o) { return name == QLatin1String(o.name); });
        if (known == std::end(kOrientations)) {
            err = "orbilite: --orientation takes home, vertex, vertex-forward or edge, not " +
                  name.toStdString() + "\n";
            return false;
        }
        request.orientationCommand = known->command;
    }
    // Options that were not given are skipped and leave their field at the default that the reset
    // in HandleCommandLine gave it.
    for (const NumberOption& option : kNumberOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.values(name).constLast();
        bool ok = false;
        // toInt fails on text such as 5px and then gives 0, so ok has to be tested as well as the
        // range. With --quality=11 the conversion succeeds and the upper bound of 10 refuses it.
        const int value = text.toInt(&ok);
        if (!ok || value < option.min || value > option.max) {
            err = "orbilite: --" + name.toStdString() + " takes a number from " +
                  std::to_string(option.min) + " to " + std::to_string(option.max) + ", not " +
                  text.toStdString() + "\n";
            return false;
        }
        request.*option.field = value;
    }
    return true;
}

// --size WxH, from 1 to the largest picture each way.
bool ReadPictureSize(const QString& text, StartupRequest& request, std::string& err) {
    // Lower case first, so that 1920X1080 splits like 1920x1080 into 1920 and 1080.
    const QStringList sides = text.toLower().split(QLatin1Char('x'));
    bool okWidth = false, okHeight = false;
    // Anything but two sides leaves both flags false: 800 gives one part and 800x600x2 gives
    // three, and the test below refuses both.
    const int width = sides.size() == 2 ? sides[0].toInt(&okWidth) : 0;
    const int height = sides.size() == 2 ? sides[1].toInt(&okHeight) : 0;
    if (!okWidth || !okHeight || width < 1 || height < 1 || width > kMaxPictureSide ||
        height > kMaxPictureSide) {
        err = "orbilite: --size takes WIDTHxHEIGHT from 1x1 to " + std::to_string(kMaxPictureSide) +
              "x" + std::to_string(kMaxPictureSide) + ", not " + text.toStdString() + "\n";
        return false;
    }
    // Stored only after both sides have passed, so a refused size does not leave half of itself in
    // the request.
    request.imageWidth = width;
    request.imageHeight = height;
    return true;
}

// The picture's options: checked here, carried out once the window system runs.
bool ReadPictureOptions(const QCommandLineParser& parser, StartupRequest& request,
                        std::string& err) {
    const bool picture = parser.isSet(QStringLiteral("export-image"));
    // These options describe the picture, so one given without a picture to write is an error
    // instead of being ignored. The number after --dpi has already been read by ReadWindowOptions,
    // so a value out of range is reported before this.
    for (const char* name : {"size", "transparent", "dpi"}) {
        if (!picture && parser.isSet(QString::fromLatin1(name))) {
            err = std::string("orbilite: --") + name + " goes with --export-image\n";
            return false;
        }
    }
    if (!picture)
        return true;
    const QString path = parser.values(QStringLiteral("export-image")).constLast();
    // Takes what follows the last dot, in lower case, so plot.v2.PNG counts as png.
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    const bool png = suffix == QLatin1String("png");
    if (!png && suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) {
        err = "orbilite: --export-image takes a file ending in .png, .jpg or .jpeg, not '" +
              path.toStdString() + "'\n";
        return false;
    }
    request.exportImage = path.toStdString();
    if (parser.isSet(QStringLiteral("size")) &&
        !ReadPictureSize(parser.values(QStringLiteral("size")).constLast(), request, err))
        return false;
    request.transparent = parser.isSet(QStringLiteral("transparent"));
    if (request.transparent && !png) {
        err = "orbilite: --transparent needs a PNG file: JPEG has no transparency\n";
        return false;
    }
    return true;
}

// Builds the row's one cell as the view would and writes it; the exit status.
int ExportStructure(const CatalogueRow& row, const QString& path, std::string& err) {
    // The file name alone decides the format, and it is tested first so that a bad one is refused
    // before a lattice is built.
    const std::optional<StructureFormat> format = FormatOfFileName(path.toStdString());
    if (!format) {
        err = "orbilite: --export-structure takes a file ending in .cif, .xyz or .vasp, or "
              "named POSCAR, not '" +
              path.toStdString() + "'\n";
        return 2;
    }
    CLattice lattice;
    BuildLattice(lattice, DescriptionOf(row), 0);
    QString reason;
    // A structure without elements counts as a wrong request and gives 2, like a bad option, while
    // a file that cannot be written gives 1. NotWritten leaves the switch to reach the message
    // below it.
    switch (SaveStructureFile(lattice, 0, path, *format, reason)) {
    case StructureSaveResult::Saved:
        return 0;
    case StructureSaveResult::NoElements:
        err = "orbilite: " + Utf8(row.name) +
              " has no elements to write; --export-structure takes an element or a compound\n";
        return 2;
    case StructureSaveResult::NotWritten:
        break;
    }
    err = "orbilite: cannot write " + path.toStdString() + ": " + reason.toStdString() + "\n";
    return 1;
}

} // namespace

// The order of the steps decides which answer wins. A parse error or a second structure beats
// --help; --help beats a bad --renderer value, since it returns before that is read; a bad
// --renderer in turn stops --list. These early answers leave request untouched. Status 0 comes
// with text in out or with a written structure file, 1 and 2 with a message in err.
std::optional<int> HandleCommandLine(int argc, char** argv, std::string& out, std::string& err,
                                     StartupRequest& request) {
    QStringList arguments;
    // The bytes of argv are in the locale's encoding, so a file name with accents has to be
    // decoded accordingly.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The parser takes the first entry for the program's name and AsWritten skips it, so the list
    // must not be empty even when argc is 0.
    if (arguments.isEmpty())
        arguments << QStringLiteral("orbilite");

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform), so every option is a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption helpAll(QStringLiteral("help-all"));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The third argument, the name of the value, is what makes an option take one; --renderer=fast
    // and --renderer fast are then both read. Options without it are switches.
    const QCommandLineOption renderer(QStringLiteral("renderer"), QString(),
                                      QStringLiteral("fast|classic"));
    const QCommandLineOption list(QStringLiteral("list"));
    const QCommandLineOption block(QStringLiteral("block"));
    const QCommandLineOption presentation(QStringLiteral("presentation"));
    const QCommandLineOption orientation(QStringLiteral("orientation"), QString(),
                                         QStringLiteral("name"));
    const QCommandLineOption exportStructure(QStringLiteral("export-structure"), QString(),
                                             QStringLiteral("file"));
    const QCommandLineOption exportImage(QStringLiteral("export-image"), QString(),
                                         QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption transparent(QStringLiteral("transparent"));
    parser.addOptions({help, helpAll, version, renderer, list, block, presentation, orientation,
                       exportStructure, exportImage, size, transparent});
    for (const NumberOption& option : kNumberOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), QString(), QStringLiteral("N")));
    // Registering Qt's options keeps them from being reported as unknown and keeps their values
    // out of the positional arguments.
    for (const QtOption& option : kQtOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), QString(),
                               option.value ? QString::fromLatin1(option.value) : QString()));

    // parse only records what it finds. The parser's process would print and exit by itself on an
    // error, bypassing err and the status returned here.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            err = "orbilite: unknown option " +
                  AsWritten(arguments, parser.unknownOptionNames().constFirst()).toStdString() +
                  " (try --help)\n";
        } else { // "Missing value after '--renderer'."
            // Fits Qt's sentence into the program's own form, here "orbilite: missing value after
            // '--renderer' (try --help)".
            QString message = parser.errorText();
            if (message.endsWith(QLatin1Char('.')))
                message.chop(1);
            message[0] = message[0].toLower();
            err = "orbilite: " + message.toStdString() + " (try --help)\n";
        }
        return 2;
    }
    // One structure at most; a second is not taken for anything.
    if (parser.positionalArguments().size() > 1) {
        err = "orbilite: unexpected argument '" + parser.positionalArguments().at(1).toStdString() +
              "' (try --help)\n";
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        out = kUsage;
        if (parser.isSet(helpAll))
            out += QtOptionsHelp();
        return 0;
    }
    if (parser.isSet(version)) {
        out = "Orbilite " ORBILITE_VERSION "\n";
        return 0;
    }
    if (parser.isSet(renderer)) {
        // The last one given counts, as with most programs.
        const QString name = parser.values(renderer).constLast();
        // Has no value until ParseRendererName succeeds, so it must not be read before that test.
        RendererKind kind;
        if (!ParseRendererName(name, kind)) {
            err = "orbilite: --renderer takes fast or classic, not " + name.toStdString() + "\n";
            return 2;
        }
        // Changes a setting outside request and ahead of the later checks, so the choice stays
        // made even when a wrong structure name then ends the call with 2.
        SetRequestedRenderer(kind);
    }
    if (parser.isSet(list)) {
        out = StructureList();
        return 0;
    }
    // Clears whatever the caller's object held, so that options not given now cannot carry over.
    request = StartupRequest();
    if (!parser.positionalArguments().isEmpty()) {
        const QString name = parser.positionalArguments().constFirst();
        request.structure = FindCatalogueRowByName(name.toStdString());
        if (!request.structure) {
            err = "orbilite: unknown structure '" + name.toStdString() + "' (try --list)\n";
            return 2;
        }
    }
    // If the window options fail, the picture options are not read, so err holds the first
    // message.
    if (!ReadWindowOptions(parser, request, err) || !ReadPictureOptions(parser, request, err))
        return 2;
    // Finished before the display check, so that an export also works without a window system.
    // Only the row and the path are passed on: --block and --scheme are checked above but do not
    // change the file.
    if (parser.isSet(exportStructure)) {
        if (request.presentation) {
            err = "orbilite: --presentation is for the window, not --export-structure\n";
            return 2;
        }
        if (!request.structure) {
            err = "orbilite: --export-structure needs a structure to write (try --list)\n";
            return 2;
        }
        return ExportStructure(*request.structure, parser.values(exportStructure).constLast(), err);
    }
    // Without a display Qt would abort with advice on reinstalling it.
    if (!parser.isSet(QStringLiteral("platform")) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Ends a run with --export-image too, since drawing needs a display; with -platform
        // offscreen the test is passed over.
        err = "orbilite: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "start Orbilite in a desktop session\n";
        return 1;
    }
    return std::nullopt;
}
