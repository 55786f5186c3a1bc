#pragma once

#include "host/core/Types.h"

#include <memory>

/// Whether a file is still as it was when it was read, known without going to the disk: the system reports
/// each change, replacement or removal of a watched file. Reports arrive through the event loop of the
/// thread that watches. A file that cannot be watched never counts as unchanged, so that whoever keeps
/// what it read reads it again, as without a stamp.
class VYRFileStamp {
public:
    /// Of no file, never unchanged.
    VYRFileStamp() = default;
    /// Watches the file from now on: take it before reading the file.
    explicit VYRFileStamp(const VYRUnicodeString& path);

    bool IsUnchanged() const;

    struct Watched;

private:
    std::shared_ptr<const Watched> m_watched;
    unsigned long long m_changes = 0;
};
