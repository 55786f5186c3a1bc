#pragma once

#include "host/core/Trace.h"
#include "host/imaging/Layers.h"

#include <cstdint>
#include <optional>
#include <string>

class QImage;

/// How the host turns files into pixels. Callers outside it use `VYRPixelImage`.
namespace imaging {

inline constexpr QENSysTrace kTrace("Images");

/// Sizes beyond this are a damaged or hostile file far more often than a texture.
inline constexpr std::int64_t kMostPixels = 8192 * 8192;
constexpr bool IsReasonableSize(std::int64_t width, std::int64_t height) {
    constexpr std::int64_t kLongestSide = 16384;
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
           width * height <= kMostPixels;
}
inline constexpr const char* kUnreasonableSize = "its size is empty or absurdly large";
/// What the readers say when a file does not hold what its format lays down, which is how a file that
/// was cut short looks too.
inline constexpr const char* kDamaged = "it is damaged or cut short";

/// The file's picture, decoded once for as long as the file is unchanged and the cache has room. A
/// null image, and one trace that says why, when there is none; a file that failed is not tried again,
/// whichever groups are asked for, until it changes. The editor shows that it is busy while a reader
/// keeps it waiting.
QImage ReadImage(const std::string& path, const VYRRasterization& how = {});
/// The groups of an SVG file that gives a picture, all visible; nothing for any other file.
std::optional<VYRPrtVisibilityNode> ReadGroups(const std::string& path);

} // namespace imaging
