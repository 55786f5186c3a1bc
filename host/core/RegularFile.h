#pragma once

#include <optional>
#include <string>

/// A regular file opened for reading, as a descriptor that the caller closes; nothing when the path does
/// not lead to one, and then `whyNot` says why in a user's words ("it does not exist"). What is not a
/// regular file is not opened, since opening a device may act on it, and what was opened is looked at
/// again, since the path may lead to a FIFO or a device by then: the opening never waits, as opening a
/// FIFO that nobody writes would for good. `path` is in the system's encoding. It needs the standard
/// library alone, so that the host's reader programs use it too.
std::optional<int> VYROpenRegularFile(const std::string& path, std::string& whyNot);
