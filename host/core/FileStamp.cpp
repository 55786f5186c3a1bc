#include "host/core/FileStamp.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <cerrno>
#include <ctime>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
/// Local file systems date a change to the kernel's tick, 10 ms at the longest; this leaves a margin for
/// the tick of the clock that stamps are dated with.
constexpr std::int64_t kLocalTick = 50'000'000;
/// FAT and exFAT date a change to two seconds. Network shares and FUSE mounts date it with a clock of
/// their own, whose tick is not known here: they are given as long.
constexpr std::int64_t kLongestTick = 2 * kNanosecondsPerSecond;

std::int64_t Nanoseconds(const timespec& time) { return time.tv_sec * kNanosecondsPerSecond + time.tv_nsec; }

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

/// The tick of the clock that dates the changes of the file system that holds `path`.
std::int64_t TickOf(const char* path) {
    struct statfs system {};
    if (statfs(path, &system) != 0)
        return kLongestTick;
    switch (system.f_type) {
    case EXT4_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC: return kLocalTick;
    default: return kLongestTick;
    }
}

VYRFileStamp::Status StatusOf(const struct stat& status) {
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .mode = status.st_mode,
            .size = status.st_size,
            .modified = Nanoseconds(status.st_mtim),
            .changed = Nanoseconds(status.st_ctim)};
}

} // namespace

VYRFileStamp::State VYRFileStamp::StateOf(const VYRUnicodeString& path) {
    State state;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        state.file.error = errno;
    else if (!S_ISLNK(status.st_mode))
        state.file = StatusOf(status);
    else if (state.link = StatusOf(status); stat(path.c_str(), &status) != 0)
        state.file.error = errno;
    else
        state.file = StatusOf(status);
    return state;
}

VYRFileStamp::VYRFileStamp(const VYRUnicodeString& path) : m_path(path) {
    if (path.empty())
        return;
    m_state = StateOf(path);
    // Whatever the modification time says, a change of content sets the change time to the system's clock.
    // A change time in the future, from a server whose clock is ahead, is not trusted either.
    m_changed = std::max(m_state.file.changed, m_state.link.changed);
    const std::int64_t age = Now() - m_changed;
    m_isSettled = age >= kLongestTick || (age >= kLocalTick && TickOf(path.c_str()) == kLocalTick);
}

std::chrono::nanoseconds VYRFileStamp::SettlesIn() const {
    if (m_isSettled || m_path.empty())
        return {};
    return std::chrono::nanoseconds(std::max<std::int64_t>(m_changed + TickOf(m_path.c_str()) - Now(), 0));
}

bool VYRFileStamp::IsUnchanged() const { return m_isSettled && StateOf(m_path) == m_state; }

std::string VYRFileStamp::Key() const {
    std::string key;
    for (const Status& status : {m_state.link, m_state.file})
        for (const auto number :
             {std::int64_t(status.error), std::int64_t(status.device), std::int64_t(status.inode),
              std::int64_t(status.mode), status.size, status.modified, status.changed})
            key += std::to_string(number) + ' ';
    return key;
}
