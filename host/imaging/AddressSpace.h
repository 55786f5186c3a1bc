#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace imaging {

/// Bounds the address space of a reader program to what it holds now, once loaded, and `more` bytes: a
/// few hundred bytes of a file can make a library ask for gigabytes, and such an allocation then fails
/// instead of taking the machine's memory. All threads share one heap, since each would reserve one of
/// its own. When the bound cannot be set, `unboundedNotice` goes to standard error with the system's
/// reason.
inline void BoundAddressSpace(std::uint64_t more, const char* unboundedNotice) {
    mallopt(M_ARENA_MAX, 1);
    unsigned long long pages = 0;
    if (std::FILE* statistics = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statistics, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(statistics);
    }
    const rlim_t bound = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + more;
    const rlimit limit{bound, bound};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        std::perror(unboundedNotice);
}

} // namespace imaging
