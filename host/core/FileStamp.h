#pragma once

#include "host/core/Types.h"

#include <chrono>
#include <cstdint>
#include <string>

/// What the file system says of a file, to tell whether it may have changed since the stamp was taken.
/// Take it before reading the file: whatever changes afterwards, while or after the file is read, shows
/// as a stamp that is no longer equal.
///
/// It asks the disk each time (a status call, and one more when the path is a symbolic link) rather than
/// waiting for the system's change reports, which never come for a change made from another machine on a
/// network share or a FUSE mount, stop when the system's limit of watches is reached, and follow the file
/// that a link led to when it was watched. A status call costs about a microsecond, next to the
/// milliseconds of a picture.
class VYRFileStamp {
public:
    /// Of no file, never unchanged.
    VYRFileStamp() = default;
    explicit VYRFileStamp(const VYRUnicodeString& path);

    /// Whether the file is as it was stamped, as far as the system can tell, asking it now. Never for a
    /// stamp of no file, nor for one that is too young to tell (see `IsSettled`). A file that is missing
    /// is unchanged while it stays missing.
    bool IsUnchanged() const;

    /// Whether what is read after this stamp may be kept for as long as the stamp stays equal. The system
    /// dates a change to its clock's tick, so a file changed again within the tick of its last change,
    /// with the same size, keeps its whole stamp. A stamp taken within that tick is not trusted: whoever
    /// keeps what it read asks again at the next use, until a stamp is taken once the tick is over, which
    /// is some milliseconds on a local disk and two seconds on FAT, a network share or a FUSE mount.
    bool IsSettled() const { return m_isSettled; }
    /// How long until a stamp of the file, unchanged, is settled; zero for a settled stamp. Asks the system
    /// for the tick of the file's disk.
    std::chrono::nanoseconds SettlesIn() const;

    /// The state of the file as a text, equal for two stamps of a path while its file is unchanged, to key
    /// what was read from it.
    std::string Key() const;

    /// What a status call gives that any change of the file's content or identity changes: a file
    /// replaced by another (renamed over it, removed and made again, or a link moved) has another inode,
    /// or another change time where the inode is used again; a file rewritten in place, even with its size
    /// and modification time kept, has another change time.
    struct Status {
        int error = 0;
        std::uint64_t device = 0, inode = 0, mode = 0;
        std::int64_t size = 0, modified = 0, changed = 0;
        bool operator==(const Status&) const = default;
    };

private:
    /// The link itself, when the path is one, and what the path leads to.
    struct State {
        Status link, file;
        bool operator==(const State&) const = default;
    };
    static State StateOf(const VYRUnicodeString& path);

    VYRUnicodeString m_path;
    State m_state;
    /// When the file or its link last changed, in nanoseconds of the system's clock.
    std::int64_t m_changed = 0;
    bool m_isSettled = false;
};
