// The heap's free pages go back to the system: the program trims every twenty seconds,
// and a trim of a heap full of freed holes lowers the resident size.
#include "MemoryTrim.h"
#include "AppFixture.h"
#include "Measure.h"
#include "OrbiliteApp.h"

#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

#if !defined(__SANITIZE_ADDRESS__) // AddressSanitizer has an allocator of its own

TEST(MemoryTrim, FreedHolesInTheHeapLeaveTheResidentSize) {
    // 64 MB in blocks below the mmap threshold, then every block but one in
    // sixteen freed: the heap cannot shrink from its top, only by trimming.
    constexpr int kBlocks = 16384;
    constexpr std::size_t kSize = 4096;
    std::vector<char*> blocks(kBlocks);
    for (char*& b : blocks) {
        b = static_cast<char*>(std::malloc(kSize));
        std::memset(b, 1, kSize);
    }
    for (int i = 0; i < kBlocks; ++i)
        if (i % 16 != 0) {
            std::free(blocks[i]);
            blocks[i] = nullptr;
        }
    const long before = ResidentKiB();
    EXPECT_TRUE(TrimFreeMemory());
    const long after = ResidentKiB();
    for (char* b : blocks)
        std::free(b);
    EXPECT_LT(after, before - 32 * 1024) << before << " KiB before the trim, " << after << " after";
}

#endif

TEST(MemoryTrim, TheProgramTrimsEveryTwentySeconds) {
    auto* timer = App().findChild<QTimer*>(QStringLiteral("memoryTrim"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 20 * 1000);
}
