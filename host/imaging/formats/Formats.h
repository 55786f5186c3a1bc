#pragma once

#include <functional>
#include <string>

/// Reads one file with the library behind the rarer formats. `allocate` gives room for rows of 8-bit RGBA
/// pixels, or null to refuse the size. On false, `failure` holds the reason, in the user's words, unless
/// `allocate` refused.
bool VYRReadRareFormat(const std::string& path, const char* format,
                       const std::function<unsigned char*(int width, int height)>& allocate,
                       std::string& failure);
