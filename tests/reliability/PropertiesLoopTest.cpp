// The Properties sheet opened and closed two hundred times, alternating a
// structure with pictures and one without, every page shown each time: the
// memory must not creep (and, in the AddressSanitizer build, nothing may leak).
#include "AppFixture.h"
#include "Measure.h"
#include "MemoryTrim.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true; // its quarantine holds freed memory: no RSS figure
#else
constexpr bool kAddressSanitizer = false;
#endif

class PropertiesLoopTest : public FrameTest {};

namespace {
// The resident size once the heap's free pages are given back, as the
// program's own timer does every twenty seconds. Without the trim a sheet's
// few megabytes of freed picture buffers count or not depending on whether a
// timed trim happened to fall just before the sample.
long RetainedKiB() {
    TrimFreeMemory();
    return ResidentKiB();
}
} // namespace

TEST_F(PropertiesLoopTest, OpenedAndClosedTwoHundredTimesWithEveryPageShown) {
    constexpr int kRounds = 200, kSettled = 20;
    long settledKiB = 0, settledHeapKiB = 0;
    int pagesShown = 0, sheetsSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Copper has a photograph; the bare lattice has none.
        Trigger(round % 2 ? QStringLiteral("LoadCopper") : QStringLiteral("LoadPrimitiveCubic"));
        QTimer::singleShot(0, [&, round] {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            ++sheetsSeen;
            if (auto* tabs = sheet->findChild<QTabWidget*>()) {
                for (int page = 0; page < tabs->count(); ++page) {
                    tabs->setCurrentIndex(page);
                    tabs->currentWidget()->grab(); // drawn, picture and all
                    ++pagesShown;
                }
            }
            round % 2 ? sheet->accept() : sheet->reject();
        });
        View().ShowProperties(); // modal: returns when the sheet is closed
        if (round + 1 == kSettled) {
            settledKiB = RetainedKiB();
            settledHeapKiB = HeapInUseKiB();
        }
    }
    const long growth = RetainedKiB() - settledKiB;
    const long heapGrowth = HeapInUseKiB() - settledHeapKiB;
    std::printf("Properties loop: %d sheets, %d pages shown, memory %ld KiB after %d, "
                "growth %ld KiB (heap in use %ld KiB) to %d\n",
                sheetsSeen, pagesShown, settledKiB, kSettled, growth, heapGrowth, kRounds);
    EXPECT_EQ(sheetsSeen, kRounds);
    EXPECT_EQ(pagesShown, 3 * kRounds);
    if (!kAddressSanitizer) {
        EXPECT_LT(growth, 2048) << "KiB of resident memory gained between the 20th and the 200th";
        EXPECT_LT(heapGrowth, 2048) << "KiB of heap in use gained between the 20th and the 200th";
    }
}
