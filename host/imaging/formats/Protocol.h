#pragma once

#include <cstdint>

/// What passes between the host and its reader of the rarer formats, which is a program of its own: the
/// library behind it crashes on some damaged files, or takes gigabytes for them, and only a process can
/// be left to that, or given a bound on its memory. The host starts it on first use and keeps it, since
/// loading that library takes long.
///
/// A request, on the reader's standard input: the file's path, then the reader's name of its format,
/// each as a `std::uint32_t` length and that many bytes. The answer, on its standard output: an
/// `Answer`, the reason of a failure (`failureLength` bytes, none on success), then `height` rows of
/// `width` 8-bit RGBA pixels (none on failure). Both sides run on one machine, so all is native.
namespace imaging::formats {

/// Longer texts are no path or format name.
inline constexpr std::uint32_t kLongestText = 1 << 16;

struct Answer {
    std::int32_t width = 0, height = 0;
    std::uint32_t failureLength = 0;
};

} // namespace imaging::formats
