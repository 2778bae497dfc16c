#pragma once

// What the kernel counts for this process, for the benchmarks' own programs:
// the CPU time of all its threads (Mesa's drawing threads among them) and its
// peak resident memory. Without Qt, so that the bare GLX program has it too.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// VmHWM of /proc/self/status in KiB, or -1 where there is none.
inline long PeakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%ld", &kib) == 1)
            break;
    std::fclose(status);
    return kib;
}
