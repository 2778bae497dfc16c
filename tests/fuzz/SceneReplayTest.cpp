// Replays the fuzzer's seeds and every input it ever found faulty through the same
// check the fuzzer applies, without libFuzzer.
#include "Catalogue.h"
#include "SceneCheck.h"
#include "SceneRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The regular files of dir, by name; dot files (.gitkeep) are not inputs.
std::vector<fs::path> InputsIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Checks every input; expected is the status each must get, or -1 for any.
void ReplayAll(const std::vector<fs::path>& files, int expected) {
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const SceneCheck check = CheckScene(ReadFile(file));
        EXPECT_EQ(check.problem, "");
        if (expected >= 0) {
            EXPECT_EQ(check.status, expected);
        }
    }
}

TEST(SceneReplay, EveryCatalogueRowIsAccepted) {
    const std::vector<fs::path> files = InputsIn(ORBILITE_CATALOGUE_SEEDS);
    EXPECT_EQ(files.size(), std::size_t(kCatalogueSize));
    ReplayAll(files, SceneOk);
}

// The hand-written seeds: one bad input of each kind, and good ones (good-*) at the
// edges of what the model computes.
TEST(SceneReplay, EveryHandWrittenSeedGetsItsStatus) {
    std::vector<fs::path> good, bad;
    for (const fs::path& file : InputsIn(ORBILITE_FUZZ_SEEDS))
        (file.filename().string().rfind("good-", 0) == 0 ? good : bad).push_back(file);
    EXPECT_FALSE(good.empty());
    EXPECT_FALSE(bad.empty());
    ReplayAll(good, SceneOk);
    ReplayAll(bad, SceneBadInput);
}

TEST(SceneReplay, EveryInputTheFuzzerFoundRunsSoundly) {
    ReplayAll(InputsIn(ORBILITE_FUZZ_CRASHES), -1);
}

} // namespace
