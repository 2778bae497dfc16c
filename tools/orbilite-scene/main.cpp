// orbilite-scene [FILE]: prints the scene of one structure description as JSON.

#include "JsonText.h"
#include "OrbiliteVersion.h"
#include "SceneRun.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kUsage[] =
    "Usage: orbilite-scene [FILE]\n"
    "       orbilite-scene --help | --version\n"
    "\n"
    "Reads one structure description as a JSON object from FILE, or from standard\n"
    "input when FILE is absent or '-', builds the scene as the 3D view does and\n"
    "writes every scene list to standard output as JSON.\n"
    "\n"
    "Input fields: system, centering, siteType, siteFill (integer codes),\n"
    "latticeRadius, siteRadius, a, b, c (angstrom), alpha, beta, gamma (degrees);\n"
    "optional: multiple (boolean), planeShown and planeLayer (4 integers each).\n"
    "\n"
    "Exit status: 0 on success, 2 on bad input or a file that cannot be read,\n"
    "1 if the scene cannot be written.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n";

// Reads all of fd into text; on failure returns false with errno set.
bool ReadAll(int fd, std::string& text) {
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

int CannotRead(const std::string& what, int error) {
    std::cerr << "orbilite-scene: cannot read " << what << ": " << std::strerror(error) << '\n';
    return SceneBadInput;
}

int Print(const char* text) {
    std::cout << text;
    std::cout.flush();
    return std::cout ? SceneOk : SceneFailed;
}

int Run(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "orbilite-scene: too many arguments (try --help)\n";
        return SceneBadInput;
    }
    const std::string argument = argc == 2 ? argv[1] : "-";
    if (argument == "--help" || argument == "-h")
        return Print(kUsage);
    if (argument == "--version" || argument == "-v")
        return Print("orbilite-scene " ORBILITE_VERSION "\n");
    if (argument.size() > 1 && argument[0] == '-') {
        std::cerr << "orbilite-scene: unknown option "
                  << json_text::Quoted(QString::fromLocal8Bit(argument)) << " (try --help)\n";
        return SceneBadInput;
    }

    std::string text;
    if (argument == "-") {
        if (!ReadAll(STDIN_FILENO, text))
            return CannotRead("standard input", errno);
    } else {
        const std::string name = json_text::Quoted(QString::fromLocal8Bit(argument));
        const int fd = open(argument.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return CannotRead(name, errno);
        const bool ok = ReadAll(fd, text);
        const int readError = errno;
        close(fd);
        if (!ok)
            return CannotRead(name, readError);
    }
    return RunScene(text, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "orbilite-scene: " << e.what() << '\n';
        return SceneFailed;
    }
}
