#include "CommandLine.h"

#include "OrbiliteVersion.h"
#include "RendererChoice.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

namespace {

const char kUsage[] =
    "Usage: orbilite [--help] [--version] [--renderer=fast|classic]\n"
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
    "\n"
    "Window-system options of Qt (such as -platform) are accepted as well;\n"
    "--help-all lists them.\n";

// The options that QGuiApplication and QApplication take from the command line
// on Linux, with one dash or two. They are left for Qt to read; here they only
// need to be known, so that anything else can be reported.
struct QtOption {
    const char* name;
    const char* value; // nullptr for a switch
    const char* help;
};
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

std::string QtOptionsHelp() {
    std::string text = "\nWindow-system options (read by Qt):\n";
    for (const QtOption& option : kQtOptions) {
        std::string left = std::string("  -") + option.name;
        if (option.value)
            left += std::string(" <") + option.value + ">";
        left.resize(std::max<std::size_t>(left.size() + 2, 36), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

// The argument that named an unknown option, dashes and all, as the user wrote it.
QString AsWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString stripped = argument.section(QLatin1Char('='), 0, 0);
        while (stripped.startsWith(QLatin1Char('-')))
            stripped.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && stripped == name)
            return argument;
    }
    return name;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::string& out, std::string& err) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        arguments << QStringLiteral("orbilite");

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform), so every option is a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption helpAll(QStringLiteral("help-all"));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption renderer(QStringLiteral("renderer"), QString(),
                                      QStringLiteral("fast|classic"));
    parser.addOptions({help, helpAll, version, renderer});
    for (const QtOption& option : kQtOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name), QString(),
                               option.value ? QString::fromLatin1(option.value) : QString()));

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            err = "orbilite: unknown option " +
                  AsWritten(arguments, parser.unknownOptionNames().constFirst()).toStdString() +
                  " (try --help)\n";
        } else { // "Missing value after '--renderer'."
            QString message = parser.errorText();
            if (message.endsWith(QLatin1Char('.')))
                message.chop(1);
            message[0] = message[0].toLower();
            err = "orbilite: " + message.toStdString() + " (try --help)\n";
        }
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err = "orbilite: unexpected argument '" +
              parser.positionalArguments().first().toStdString() + "' (try --help)\n";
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
        RendererKind kind;
        if (!ParseRendererName(name, kind)) {
            err = "orbilite: --renderer takes fast or classic, not " + name.toStdString() + "\n";
            return 2;
        }
        SetRequestedRenderer(kind);
    }
    // Without a display Qt would abort with advice on reinstalling it.
    if (!parser.isSet(QStringLiteral("platform")) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        err = "orbilite: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "start Orbilite in a desktop session\n";
        return 1;
    }
    return std::nullopt;
}
