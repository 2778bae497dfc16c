/*
 * Counts buffer swaps by drawable while still performing them. Each call first runs the library's
 * function, looked up once, then updates or adds that drawable's tally under a mutex. Readers get
 * a copy made under the same mutex, so later swaps do not change it.
 */
#include "SwapCounter.h"

#include <GL/glx.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

using SwapFunction = void (*)(Display*, GLXDrawable);

std::mutex g_mutex;
std::vector<SwapTally> g_tallies;

SwapFunction RealSwap() {
    static const SwapFunction real = [] {
        // RTLD_NEXT skips this program's own definition; finding that one would make the call
        // recurse without end.
        auto found = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
        if (!found) {
            std::fprintf(stderr, "glXSwapBuffers: no library after this program defines it\n");
            std::abort();
        }
        return found;
    }();
    return real;
}

} // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    RealSwap()(display, drawable);
    // Read before locking, so waiting for the mutex does not delay the timestamp.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (SwapTally& tally : g_tallies)
        if (tally.drawable == drawable) {
            ++tally.count;
            tally.lastNs = now;
            return;
        }
    g_tallies.push_back({drawable, 1, now});
}

std::vector<SwapTally> SwapTallies() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    return g_tallies;
}
