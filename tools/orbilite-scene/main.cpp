// orbilite-scene [FILE]: prints the scene of one structure description as JSON.

#include "JsonText.h"
#include "OrbiliteVersion.h"
#include "SceneRun.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstddef>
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
    "writes every scene list to standard output as JSON. Input larger than 16 MiB\n"
    "is refused.\n"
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

// A description is a few hundred bytes; the cap keeps an endless stream
// (/dev/zero, a pipe that never ends) from taking all memory.
constexpr std::size_t kInputLimit = 16 * 1024 * 1024;

enum class ReadResult { Read, Failed, TooLarge };

// Reads all of fd into text, but never more than one byte past kInputLimit;
// on Failed errno is set.
ReadResult ReadAll(int fd, std::string& text) {
    // Opening a directory read-only succeeds, so it is caught here and given the errno that the
    // caller reports like any read error. If fstat itself fails, the check is passed over and read
    // decides.
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return ReadResult::Failed;
    }
    char buffer[65536];
    for (;;) {
        // At exactly 16777216 bytes the loop still asks for one more byte. Only if that byte
        // arrives is the input too large, so a file of exactly 16 MiB is accepted.
        if (text.size() > kInputLimit)
            return ReadResult::TooLarge;
        // The check above keeps the subtraction from wrapping and the request at 1 byte or more,
        // so a read of 0 can only mean the end of the input.
        const std::size_t wanted = std::min(sizeof buffer, kInputLimit + 1 - text.size());
        const ssize_t got = read(fd, buffer, wanted);
        if (got == 0)
            return ReadResult::Read;
        if (got < 0) {
            // A signal arrived before any data was transferred, so the same read is simply
            // repeated.
            if (errno == EINTR)
                continue;
            return ReadResult::Failed;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Echoed arguments are cut (json_text::QuotedExcerpt): one may be 128 KiB long.
std::string QuotedArgument(const std::string& argument, int length = json_text::kExcerptLength) {
    return json_text::QuotedExcerpt(QString::fromLocal8Bit(argument), length);
}

// The error number is a parameter, since writing to the stream first could change errno before it
// is looked up.
int CannotRead(const std::string& what, int error) {
    std::cerr << "orbilite-scene: cannot read " << what << ": " << std::strerror(error) << '\n';
    return SceneBadInput;
}

int Print(const char* text) {
    std::cout << text;
    std::cout.flush();
    // The stream state is tested after the flush, so help text that could not be delivered gives a
    // failing exit status.
    return std::cout ? SceneOk : SceneFailed;
}

int Run(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "orbilite-scene: too many arguments (try --help)\n";
        return SceneBadInput;
    }
    // No argument is treated as "-", so both forms share the standard input path below.
    const std::string argument = argc == 2 ? argv[1] : "-";
    if (argument == "--help" || argument == "-h")
        return Print(kUsage);
    if (argument == "--version" || argument == "-v")
        return Print("orbilite-scene " ORBILITE_VERSION "\n");
    // A lone "-" has size 1 and passes through. A file whose name begins with a dash has to be
    // given with a path, such as ./-name.
    if (argument.size() > 1 && argument[0] == '-') {
        std::cerr << "orbilite-scene: unknown option " << QuotedArgument(argument)
                  << " (try --help)\n";
        return SceneBadInput;
    }

    std::string text;
    std::string name = "standard input";
    ReadResult result = ReadResult::Read;
    int readError = 0;
    if (argument == "-") {
        result = ReadAll(STDIN_FILENO, text);
        readError = errno;
    } else {
        // Quoted before the open, so that no other call comes between a failed open and the use of
        // errno.
        name = QuotedArgument(argument, json_text::kPathExcerptLength);
        const int fd = open(argument.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return CannotRead(name, errno);
        result = ReadAll(fd, text);
        // Saved before close, which may overwrite errno. The value has a meaning only when result
        // is Failed.
        readError = errno;
        close(fd);
    }
    if (result == ReadResult::Failed)
        return CannotRead(name, readError);
    if (result == ReadResult::TooLarge) {
        std::cerr << "orbilite-scene: the input is larger than 16 MiB\n";
        return SceneBadInput;
    }
    return RunScene(text, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    // Exceptions such as std::bad_alloc end here with a message and status 1 instead of
    // terminating the process abruptly.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "orbilite-scene: " << e.what() << '\n';
        return SceneFailed;
    }
}
