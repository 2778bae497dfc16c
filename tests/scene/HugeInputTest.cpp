// The real program on huge input: an endless stream or one past the 16 MiB cap is
// refused early with one line and bounded memory, input up to the cap still
// parses, and huge names come back cut to a readable line. The test feeds
// standard input itself, so it counts what the program took and stops it (and
// fails) long before a program that reads without end could hurt the machine.

#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using scene_test::Desc;

namespace {

constexpr std::size_t kLimit = 16 * 1024 * 1024; // as documented
constexpr std::size_t kEndless = SIZE_MAX;
// The program may hold a pipe's worth more than it reads; far past that, it reads on.
constexpr std::size_t kMostFed = kLimit + 1024 * 1024;
constexpr auto kDeadline = std::chrono::seconds(10);
const std::string kTooLarge = "orbilite-scene: the input is larger than 16 MiB\n";

// Standard input as the test writes it: head, then fillerBytes of filler.
struct Feed {
    std::string head;
    char filler = ' ';
    std::size_t fillerBytes = 0;
};

struct ProgramRun {
    int status = -1; // exit status, or -1 when the test had to stop the program
    std::string out;
    std::string err;
    std::size_t fed = 0; // bytes written to its standard input: what it read, and a pipe's worth
    double seconds = 0;
    std::string stopped; // why the test stopped it, if it did
};

// A folder of the test's own for the program's output and input files.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "orbilite-scene-huge-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one chunk of feed from offset fed on; returns false when the program
// has closed its end.
bool FeedSome(int fd, const Feed& feed, std::size_t& fed, bool& done) {
    const std::size_t most = 65536;
    std::string chunk;
    if (fed < feed.head.size()) {
        chunk = feed.head.substr(fed, most);
    } else {
        const std::size_t left =
            feed.fillerBytes == kEndless ? most : feed.fillerBytes - (fed - feed.head.size());
        chunk.assign(std::min(left, most), feed.filler);
    }
    if (chunk.empty()) {
        done = true;
        return true;
    }
    const ssize_t wrote = write(fd, chunk.data(), chunk.size());
    if (wrote < 0)
        return errno == EAGAIN || errno == EINTR;
    fed += static_cast<std::size_t>(wrote);
    return true;
}

// Runs orbilite-scene with args and feed on standard input.
ProgramRun RunProgram(const std::vector<std::string>& args, const Feed& feed) {
    ProgramRun run;
    const TempFolder folder;
    if (folder.path().empty()) {
        run.stopped = "no temporary folder";
        return run;
    }
    const std::string outFile = (folder.path() / "out").string();
    const std::string errFile = (folder.path() / "err").string();

    int input[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        run.stopped = "no pipe";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argStrings = {ORBILITE_SCENE_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // A write to a program that has stopped reading must fail, not end the test.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    if (spawned != 0) {
        close(input[1]);
        sigaction(SIGPIPE, &previous, nullptr);
        run.stopped = "cannot start the program";
        return run;
    }
    fcntl(input[1], F_SETFL, O_NONBLOCK);

    int writeEnd = input[1];
    int waitStatus = 0;
    for (;;) {
        if (std::chrono::steady_clock::now() - start > kDeadline)
            run.stopped = "still running after 10 s";
        else if (run.fed > kMostFed)
            run.stopped = "took " + std::to_string(run.fed) + " bytes and kept reading";
        if (!run.stopped.empty()) {
            kill(pid, SIGKILL);
            waitpid(pid, &waitStatus, 0);
            break;
        }
        if (writeEnd >= 0) {
            pollfd ready = {writeEnd, POLLOUT, 0};
            bool done = false;
            if (poll(&ready, 1, 20) > 0 && !FeedSome(writeEnd, feed, run.fed, done))
                done = true; // the program closed its end of the pipe
            if (done) {
                close(writeEnd);
                writeEnd = -1;
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (waitpid(pid, &waitStatus, WNOHANG) == pid) {
            if (WIFEXITED(waitStatus))
                run.status = WEXITSTATUS(waitStatus);
            break;
        }
    }
    if (writeEnd >= 0)
        close(writeEnd);
    sigaction(SIGPIPE, &previous, nullptr);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.out = ReadFile(outFile);
    run.err = ReadFile(errFile);
    return run;
}

std::string Describe(const ProgramRun& run) {
    return "status " + std::to_string(run.status) + ", fed " + std::to_string(run.fed) +
           " bytes, " + std::to_string(run.seconds) + " s" +
           (run.stopped.empty() ? "" : ", stopped: " + run.stopped) +
           "\nstderr: " + run.err.substr(0, 300);
}

// A description padded with spaces to total bytes.
Feed Padded(std::size_t total) {
    const std::string desc = Desc();
    return {desc, ' ', total - desc.size()};
}

struct SizeCase {
    const char* name;
    Feed feed;
    bool asFile; // the feed written to a file in a folder of the test's own, else piped in
    bool accepted;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class InputSize : public testing::TestWithParam<SizeCase> {};

TEST_P(InputSize, IsCappedAt16MiB) {
    const SizeCase& c = GetParam();
    ProgramRun run;
    if (c.asFile) {
        const TempFolder folder;
        ASSERT_FALSE(folder.path().empty());
        const fs::path file = folder.path() / "input.json";
        {
            std::ofstream out(file, std::ios::binary);
            out << c.feed.head << std::string(c.feed.fillerBytes, c.feed.filler);
        }
        run = RunProgram({file.string()}, Feed{});
    } else {
        run = RunProgram({}, c.feed);
    }
    SCOPED_TRACE(Describe(run));
    ASSERT_EQ(run.stopped, "");
    if (c.accepted) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("\"latticeText\": \"Primitive cubic\""), std::string::npos);
    } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, kTooLarge);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_LE(run.fed, kMostFed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputSize,
    testing::Values(SizeCase{"EndlessZeros", {"", '\0', kEndless}, false, false},
                    SizeCase{"DescriptionThenEndlessSpace", Padded(kEndless), false, false},
                    SizeCase{"ExactlyTheCap", Padded(kLimit), false, true},
                    SizeCase{"OneBytePastTheCap", Padded(kLimit + 1), false, false},
                    SizeCase{"FileAtTheCap", Padded(kLimit), true, true},
                    SizeCase{"FilePastTheCap", Padded(kLimit + 1), true, false}),
    [](const testing::TestParamInfo<SizeCase>& row) { return std::string(row.param.name); });

// Huge names in messages: the first 64 characters, then "..." after the quote.
TEST(HugeName, ComesBackCutToOneShortLine) {
    const std::string longName(8 * 1024 * 1024, 'x');
    const std::string longOption = "--" + std::string(100000, 'o');
    const TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string longPath = (folder.path() / std::string(100000, 'f')).string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string expected;
    } cases[] = {
        {"UnknownField",
         {},
         Desc({{longName, "1"}}),
         "orbilite-scene: field \"" + longName.substr(0, 64) + "\"...: unknown field\n"},
        {"UnknownOption",
         {longOption},
         "",
         "orbilite-scene: unknown option \"" + longOption.substr(0, 64) + "\"... (try --help)\n"},
        {"FileName",
         {longPath},
         "",
         "orbilite-scene: cannot read \"" + longPath.substr(0, 4096) +
             "\"...: File name too long\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args, Feed{c.input});
        ASSERT_EQ(run.stopped, "") << Describe(run);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.expected) << "a line of " << run.err.size() << " bytes";
    }
}

} // namespace
