#pragma once

// Every glXSwapBuffers of the process, counted where the frame reaches the
// window system. SwapCounter.cpp defines glXSwapBuffers itself; the program
// exports it (ENABLE_EXPORTS), so the dynamic linker binds Qt's GLX plugin's
// call to it, and it passes each call on to the library's own.
#include <cstdint>
#include <vector>

struct SwapTally {
    unsigned long drawable = 0;
    long long count = 0;
    std::int64_t lastNs = 0; // steady clock, at the return of the last swap
};

// One entry for each drawable swapped so far.
std::vector<SwapTally> SwapTallies();
