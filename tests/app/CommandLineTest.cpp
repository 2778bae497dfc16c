// The command line, read before any window exists: what each form prints, its
// exit status, and the renderer that a --renderer option leaves chosen.
#include "CommandLine.h"
#include "OrbiliteVersion.h"
#include "RendererChoice.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace {

struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

Outcome Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "orbilite");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    Outcome outcome;
    outcome.status = HandleCommandLine(int(argv.size()), argv.data(), outcome.out, outcome.err);
    return outcome;
}

} // namespace

TEST(CommandLineTest, EachFormPrintsAndEndsAsItShould) {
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
        {{"structure.cif"}, 2, nullptr, "^orbilite: unexpected argument 'structure.cif' "},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        const Outcome outcome = Parse(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        if (c.out)
            EXPECT_TRUE(std::regex_search(outcome.out, std::regex(c.out))) << outcome.out;
        else
            EXPECT_EQ(outcome.out, "");
        if (c.err)
            EXPECT_TRUE(std::regex_search(outcome.err, std::regex(c.err))) << outcome.err;
        else
            EXPECT_EQ(outcome.err, "");
    }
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
        SetRequestedRenderer(c.kind == RendererKind::Fast ? RendererKind::Classic
                                                          : RendererKind::Fast);
        EXPECT_EQ(Parse(c.arguments).status, std::nullopt);
        EXPECT_EQ(RequestedRenderer(), c.kind) << c.arguments.front();
    }
    SetRequestedRenderer(RendererKind::Fast);
}
