#include "CommandLine.h"

#include "RendererChoice.h"

#include <cstring>

namespace {

const char kUsage[] =
    "Usage: orbilite [--help] [--version] [--renderer=fast|classic]\n"
    "\n"
    "Orbilite shows the geometry of crystal structures in 3D: the fourteen Bravais\n"
    "lattices, the cubic and hexagonal close packings with their planes and holes,\n"
    "and the structures of elements and compounds. Choose a structure from the\n"
    "menus, turn it with the mouse or the arrow keys, and press F1 for help.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --renderer=fast|classic\n"
    "             draw with the fast renderer (the default where the graphics\n"
    "             driver offers GLSL 1.20) or the classic one; the environment\n"
    "             variable ORBILITE_RENDERER does the same\n"
    "\n"
    "Window-system options of Qt (such as -platform) are accepted as well.\n";

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, std::string& out, std::string& err) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            out = kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            out = "Orbilite 4.0\n";
            return 0;
        }
        if (std::strncmp(argv[i], "--renderer=", 11) == 0) {
            RendererKind kind;
            if (!ParseRendererName(QString::fromLocal8Bit(argv[i] + 11), kind)) {
                err = std::string("orbilite: --renderer takes fast or classic, not ") +
                      (argv[i] + 11) + "\n";
                return 2;
            }
            SetRequestedRenderer(kind);
            continue;
        }
        if (std::strncmp(argv[i], "--", 2) == 0 && std::strlen(argv[i]) > 2) {
            err = std::string("orbilite: unknown option ") + argv[i] + " (try --help)\n";
            return 2;
        }
    }
    return std::nullopt;
}
