#pragma once

#include <functional>
#include <string>

/// The workers that decode an EXR file beside the calling thread, which reads every other format alone.
/// A fixed count, whatever the machine's cores or the environment say, keeps the memory that a picture
/// takes the same on every machine; a few of them keep the largest picture well within the host's wait.
inline constexpr int kExrDecodingThreads = 4;

/// Sets the library's threads as above. Call it before any file is opened: the library starts its
/// workers, as many as it was told, when it first opens one.
void VYRReadRareFormatsWithFixedThreads();

/// Reads one file with the library behind the rarer formats. `allocate` gives room for rows of 8-bit RGBA
/// pixels, or null to refuse the size. On false, `failure` holds the reason, in the user's words, unless
/// `allocate` refused.
bool VYRReadRareFormat(const std::string& path, const char* format,
                       const std::function<unsigned char*(int width, int height)>& allocate,
                       std::string& failure);
