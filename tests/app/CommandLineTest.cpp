// The command line, read before any window exists: what each form prints, its
// exit status, the renderer that a --renderer option leaves chosen, what the
// window is asked to open with, and the structure files it writes.
#include "CommandLine.h"
#include "Catalogue.h"
#include "OrbiliteVersion.h"
#include "RendererChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace {

// What one call of HandleCommandLine leaves behind. An empty status means that the program goes on
// to open its window; a number is the exit status it ends with: 0 when done, 1 when a file could
// not be written, 2 when the command line is wrong.
struct Outcome {
    std::optional<int> status;
    std::string out, err;
    StartupRequest request;
};

// Takes the arguments without the program's name, which is put in front because a real argv starts
// with it. The vector is a copy, so the parser gets writable strings of its own and a case in a
// table stays as it was.
Outcome Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "orbilite");
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so they are taken only after the insert
    // above, which moves the strings, and the vector must not change until the call is over.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    Outcome outcome;
    outcome.status =
        HandleCommandLine(int(argv.size()), argv.data(), outcome.out, outcome.err, outcome.request);
    return outcome;
}

// A file that cannot be opened reads as empty, just like an empty one, so a caller has to compare
// with content that is known not to be empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CommandLineTest, EachFormPrintsAndEndsAsItShould) {
    // An error prints only to err and ends with 2; a request for text prints only to out and ends
    // with 0. The wrong numbers 0 and 11 lie one step outside their ranges. Short options do not
    // combine: -h and -v each work, but -hv is unknown. A wrong --scheme is reported even beside a
    // complete export.
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> status;
        const char* out; // a pattern, or nullptr for nothing printed
        const char* err;
    } cases[] = {
        {{}, std::nullopt, nullptr, nullptr},
        {{"--help"}, 0, "^Usage: orbilite .*--renderer=fast\\|classic\\]\n", nullptr},
        {{"-h"}, 0, "^Usage: orbilite ", nullptr},
        {{"--help-all"},
         0,
         "^Usage: orbilite [^]*\n  -platform <name\\[:options\\]> +the platform",
         nullptr},
        {{"--version"}, 0, "^Orbilite " ORBILITE_VERSION "\n$", nullptr},
        {{"-v"}, 0, "^Orbilite " ORBILITE_VERSION "\n$", nullptr},
        {{"--renderer", "classic", "--version"}, 0, "^Orbilite ", nullptr},
        // Qt's own options are left for Qt, with one dash or two.
        {{"-platform", "offscreen"}, std::nullopt, nullptr, nullptr},
        {{"--style=Fusion", "-reverse"}, std::nullopt, nullptr, nullptr},
        {{"--frobnicate"},
         2,
         nullptr,
         "^orbilite: unknown option --frobnicate \\(try --help\\)\n$"},
        {{"-x"}, 2, nullptr, "^orbilite: unknown option -x \\(try --help\\)\n$"},
        {{"-frobnicate=3"}, 2, nullptr, "^orbilite: unknown option -frobnicate=3 "},
        {{"-hv"}, 2, nullptr, "^orbilite: unknown option -hv "},
        {{"--renderer=quick"},
         2,
         nullptr,
         "^orbilite: --renderer takes fast or classic, not quick\n$"},
        {{"--renderer", "quick"}, 2, nullptr, "not quick\n$"},
        {{"--renderer"},
         2,
         nullptr,
         "^orbilite: missing value after '--renderer' \\(try --help\\)\n$"},
        {{"structure.cif"},
         2,
         nullptr,
         "^orbilite: unknown structure 'structure.cif' \\(try --list\\)\n$"},
        {{"Gold", "Copper"}, 2, nullptr, "^orbilite: unexpected argument 'Copper' "},
        {{"--list"}, 0, "^Primitive cubic\nBody-centered cubic\n[^]*\nZinc sulfide II\n$", nullptr},
        {{"--list", "Gold"}, 0, "^Primitive cubic\n", nullptr},
        {{"--orientation", "Edge"},
         2,
         nullptr,
         "^orbilite: --orientation takes home, vertex, vertex-forward or edge, not Edge\n$"},
        {{"--orientation"}, 2, nullptr, "^orbilite: missing value after '--orientation' "},
        {{"--scheme=0"}, 2, nullptr, "^orbilite: --scheme takes a number from 1 to 7, not 0\n$"},
        {{"--scheme", "2.5"}, 2, nullptr, "takes a number from 1 to 7, not 2.5\n$"},
        {{"--quality=11"},
         2,
         nullptr,
         "^orbilite: --quality takes a number from 1 to 10, not 11\n$"},
        {{"--quality="}, 2, nullptr, "^orbilite: --quality takes a number from 1 to 10, not \n$"},
        {{"Gold", "--scheme=9", "--export-structure=gold.cif"}, 2, nullptr, "--scheme takes"},
        {{"--export-structure=nacl.cif"},
         2,
         nullptr,
         "^orbilite: --export-structure needs a structure to write \\(try --list\\)\n$"},
        {{"Face-centered cubic", "--export-structure=fcc.cif"},
         2,
         nullptr,
         "^orbilite: Face-centered cubic has no elements to write; --export-structure takes an "
         "element or a compound\n$"},
        {{"Close-packed hexagonal", "--export-structure=hcp.cif"}, 2, nullptr, "no elements"},
        {{"Gold", "--export-structure=gold.txt"},
         2,
         nullptr,
         "^orbilite: --export-structure takes a file ending in .cif, .xyz or .vasp, or named "
         "POSCAR, not 'gold.txt'\n$"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        const Outcome outcome = Parse(c.arguments);
        // Both sides are optional, so an empty status equals only an empty one: going on to the
        // window is not mistaken for ending with 0.
        EXPECT_EQ(outcome.status, c.status);
        // The pattern may match anywhere unless ^ and $ tie it down. In these patterns a dot stops
        // at the end of a line, while [^] matches any character, line ends included, and so spans
        // the lines between the first and last names of --list.
        if (c.out)
            EXPECT_TRUE(std::regex_search(outcome.out, std::regex(c.out))) << outcome.out;
        else
            EXPECT_EQ(outcome.out, "");
        if (c.err)
            EXPECT_TRUE(std::regex_search(outcome.err, std::regex(c.err))) << outcome.err;
        else
            EXPECT_EQ(outcome.err, "");
    }
    // The chosen renderer belongs to the whole process and outlives the test, and one of the cases
    // above names classic, so it is set to fast for the tests that follow.
    SetRequestedRenderer(RendererKind::Fast);
}

// Both spellings choose the renderer; the last one given counts.
TEST(CommandLineTest, RendererOptionChoosesTheRenderer) {
    const struct {
        std::vector<std::string> arguments;
        RendererKind kind;
    } cases[] = {
        {{"--renderer=classic"}, RendererKind::Classic},
        {{"--renderer", "fast"}, RendererKind::Fast},
        {{"--renderer", "classic"}, RendererKind::Classic},
        {{"--renderer=classic", "--renderer", "fast"}, RendererKind::Fast},
    };
    for (const auto& c : cases) {
        // The other renderer is set first, so that an option which did nothing would fail: the
        // case for classic starts from fast, and the cases for fast start from classic.
        SetRequestedRenderer(c.kind == RendererKind::Fast ? RendererKind::Classic
                                                          : RendererKind::Fast);
        // The renderer option alone ends nothing; the program goes on to its window.
        EXPECT_EQ(Parse(c.arguments).status, std::nullopt);
        EXPECT_EQ(RequestedRenderer(), c.kind) << c.arguments.front();
    }
    SetRequestedRenderer(RendererKind::Fast);
}

// The structure by its menu name or its entry, forgiving case, spaces and
// hyphens; the window's options as the request carries them to the window.
TEST(CommandLineTest, StructureAndWindowOptionsFillTheRequest) {
    // An orientation arrives as the number of a window command, from 32774 for home to 32777 for
    // edge. Scheme and quality are tried at both ends of their ranges, 1 and 7, and 1 and 10. A
    // name is found with or without the "Load" of its entry, and Qt's own option with its value in
    // front does not hide the structure after it.
    const struct {
        std::vector<std::string> arguments;
        const char* entry; // null: no structure
        bool block;
        std::optional<int> orientation, scheme, quality;
    } cases[] = {
        {{}, nullptr, false, {}, {}, {}},
        {{"Sodium chloride"}, "LoadSodiumChloride", false, {}, {}, {}},
        {{"sodium  CHLORIDE"}, "LoadSodiumChloride", false, {}, {}, {}},
        {{"SodiumChloride"}, "LoadSodiumChloride", false, {}, {}, {}},
        {{"LoadSodiumChloride"}, "LoadSodiumChloride", false, {}, {}, {}},
        {{"zinc sulfide i"}, "LoadZincSulfideI", false, {}, {}, {}},
        {{"Zinc-Sulfide-II"}, "LoadZincSulfideII", false, {}, {}, {}},
        {{"body centered cubic"}, "LoadBodyCenteredCubic", false, {}, {}, {}},
        {{"Close-packed cubic", "--block"}, "LoadClosePackedCubic", true, {}, {}, {}},
        {{"--orientation=home"}, nullptr, false, 32774, {}, {}},
        {{"--orientation", "vertex"}, nullptr, false, 32775, {}, {}},
        {{"--orientation=vertex-forward"}, nullptr, false, 32776, {}, {}},
        {{"Magnesium", "--orientation=edge", "--scheme=1", "--quality=10"},
         "LoadMagnesium",
         false,
         32777,
         1,
         10},
        {{"--scheme", "7", "--quality", "1"}, nullptr, false, {}, 7, 1},
        {{"--scheme=2", "--scheme=3"}, nullptr, false, {}, 3, {}}, // the last one counts
        {{"-platform", "offscreen", "Gold", "-block"}, "LoadGold", true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        const Outcome outcome = Parse(c.arguments);
        // Fatal, because the request means nothing once the command line was refused; the parser's
        // message then says why. It also leaves the loop, so the cases after a failing one do not
        // run.
        ASSERT_EQ(outcome.status, std::nullopt) << outcome.err;
        if (c.entry) {
            // Fatal as well, since the next line reads through the pointer.
            ASSERT_NE(outcome.request.structure, nullptr);
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(outcome.request.structure->entry, c.entry);
        } else {
            EXPECT_EQ(outcome.request.structure, nullptr);
        }
        EXPECT_EQ(outcome.request.block, c.block);
        // An option that was not given has to stay empty instead of carrying a default number, so
        // that whoever reads the request can tell the two apart.
        EXPECT_EQ(outcome.request.orientationCommand, c.orientation);
        EXPECT_EQ(outcome.request.scheme, c.scheme);
        EXPECT_EQ(outcome.request.quality, c.quality);
    }
}

// --export-structure writes the file in the format its name asks for, says
// nothing and ends with 0; an existing file is replaced whole.
TEST(CommandLineTest, ExportStructureWritesTheFileAndEnds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder is made beforehand because an export does not create one: a path into a missing
    // folder ends with 1, as the next test shows.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("run")));
    // The ending chooses the format whatever its case, and POSCAR does so by the whole name. The
    // formats agree on the cell: 8 atoms at the head of the xyz file are the 4 Cl and 4 Na that
    // POSCAR lists.
    const struct {
        const char* file;
        const char* start; // the file's beginning, as a pattern
    } cases[] = {
        {"nacl.cif", "^#\\\\#CIF_1\\.1\n# Sodium chloride: the model that Orbilite "},
        {"NACL.CIF", "^#\\\\#CIF_1\\.1\n"},
        {"nacl.xyz", "^8\nLattice=\"5\\.62780000 0\\.00000000 "},
        {"nacl.vasp", "^Sodium chloride: the model that Orbilite [^\n]*\n1\\.0\n"},
        {"run/POSCAR", "^Sodium chloride: [^\n]*\n1\\.0\n[^]*\n +Cl +Na\n +4 +4\nDirect\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        const Outcome outcome =
            Parse({"Sodium chloride", "--export-structure", path.toStdString()});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "");
        // An unreadable or missing file gives an empty string, which none of the patterns matches.
        const std::string written = Contents(path).toStdString();
        EXPECT_TRUE(std::regex_search(written, std::regex(c.start))) << written.substr(0, 200);
    }
    // A longer file of the same name goes whole: nothing of it is left at the end.
    const QString cif = folder.filePath(QStringLiteral("nacl.cif"));
    // Kept from the export in the loop, whose beginning was checked there, so the comparison at
    // the end is not between two empty files.
    const QByteArray fresh = Contents(cif);
    {
        // The inner block ends the life of old, which writes out and closes the 20000 bytes before
        // the export opens the same path.
        QFile old(cif);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }
    EXPECT_EQ(Parse({"SodiumChloride", "--export-structure=" + cif.toStdString()}).status, 0);
    // The whole content has to be the same although the structure was spelt differently this time,
    // so the file may depend neither on the spelling nor on the moment of writing.
    EXPECT_EQ(Contents(cif), fresh);
}

// A file that cannot be written ends with 1 and a line naming it and the reason,
// and leaves nothing behind. A folder that is a regular file refuses even root.
TEST(CommandLineTest, ExportStructureThatCannotBeWrittenEndsWithOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the file, which may stay empty: it only has to stand where the
    // path needs a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.cif")));
    // Three ways to fail: the parent is a regular file, the parent does not exist, and the target
    // itself is a folder.
    const QString paths[] = {folder.filePath(QStringLiteral("blocker/nacl.cif")),
                             folder.filePath(QStringLiteral("missing/nacl.cif")),
                             folder.filePath(QStringLiteral("taken.cif"))};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const Outcome outcome =
            Parse({"Sodium chloride", "--export-structure", path.toStdString()});
        // The command line is right and only the writing fails, hence 1 and not 2.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        // The path becomes part of a pattern, so each character with a meaning there gets a
        // backslash first, $& standing for the character found: nacl.cif turns into nacl\.cif,
        // whose dot matches only a dot. After the path there must be a reason that is not empty,
        // on the same single line.
        EXPECT_TRUE(std::regex_search(
            outcome.err,
            std::regex("^orbilite: cannot write " +
                       std::regex_replace(path.toStdString(), std::regex("[.^$|()\\[\\]{}*+?\\\\]"),
                                          "\\$&") +
                       ": [^\n]+\n$")))
            << outcome.err;
    }
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would show.
    // The list comes sorted by name, which lets it be compared in order, and it proves that the
    // folder "missing" was not created.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"blocker", "taken.cif"}));
    // The folder in the target's place has to survive, with nothing written into it.
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("taken.cif"))).isEmpty());
}
