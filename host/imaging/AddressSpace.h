#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace imaging {

/// What a process holds, in bytes: its address space, and the part of it that is in memory.
struct Holding {
    std::uint64_t size = 0, resident = 0;
};

/// Reads `statistics`, the process's open `/proc/self/statm`, anew at each call. It allocates nothing, so
/// that it still answers when memory runs short. Zeros when the system does not say.
inline Holding HoldingOf(int statistics) {
    char text[128];
    const ssize_t length = pread(statistics, text, sizeof text - 1, 0);
    if (length <= 0)
        return {};
    text[length] = '\0';
    char* end = nullptr;
    const std::uint64_t size = std::strtoull(text, &end, 10), resident = std::strtoull(end, nullptr, 10);
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return {size * page, resident * page};
}

/// Opens what `HoldingOf` reads; -1 when the system has no such file.
inline int OpenHoldingStatistics() { return open("/proc/self/statm", O_RDONLY | O_CLOEXEC); }

/// Bounds the address space of a reader program to what it holds now, once loaded, and `more` bytes: a
/// few hundred bytes of a file can make a library ask for gigabytes, and such an allocation then fails
/// instead of taking the machine's memory. All threads share one heap, since each would reserve one of
/// its own. When the bound cannot be set, `unboundedNotice` goes to standard error with the system's
/// reason.
inline void BoundAddressSpace(std::uint64_t more, const char* unboundedNotice) {
    mallopt(M_ARENA_MAX, 1);
    const int statistics = OpenHoldingStatistics();
    const std::uint64_t held = statistics < 0 ? 0 : HoldingOf(statistics).size;
    if (statistics >= 0)
        close(statistics);
    const rlimit limit{held + more, held + more};
    if (held == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        std::perror(unboundedNotice);
}

} // namespace imaging
