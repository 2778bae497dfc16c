// libFuzzer entry: every input goes through the whole of orbilite-scene (read,
// check, build, mark planes, write) and must keep the program's contract.
#include "SceneCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SceneCheck check = CheckScene(std::string(reinterpret_cast<const char*>(data), size));
    if (!check.problem.empty()) {
        std::fprintf(stderr, "orbilite-scene broke its contract: %s\n", check.problem.c_str());
        std::abort();
    }
    return 0;
}
