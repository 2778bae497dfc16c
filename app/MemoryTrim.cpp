/*
 * Calls glibc's malloc_trim from a repeating event-loop timer; with another C library each call
 * just returns false.
 */
#include "MemoryTrim.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr int kTrimIntervalMs = 20 * 1000;
}

bool TrimFreeMemory() {
#if defined(__GLIBC__)
    // Zero asks for no spare padding at the top of the heap.
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

void StartMemoryTrim(QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QStringLiteral("memoryTrim"));
    timer->setInterval(kTrimIntervalMs);
    QObject::connect(timer, &QTimer::timeout, [] { TrimFreeMemory(); });
    timer->start();
}
