/*
 * Answers questions about image files and the pictures in them through static functions, whose
 * only lasting state here is a table of icon lookups. A document reaches its pixels by way of its
 * path, from GetProjectionPath to CreatePixelImageFromFullPath and on to imaging::ReadImage.
 * GiveImageInfos and ComputeIconImage work on the QImage behind a picture and leave it unchanged.
 * Failure comes back as a null picture, an empty optional or a code, so callers test the result
 * before using it.
 */
#include "host/imaging/ImageServices.h"

#include "host/core/System.h"
#include "host/imaging/Readers.h"

#include <QPainter>

#include <map>
#include <optional>
#include <ranges>

VYRRbaImageServices::PathParts VYRRbaImageServices::SplitPath(const VYRUnicodeString& path) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
    // the file. "maps/oak.tar.gz" gives the name "oak.tar" and the extension "gz".
    const VYRUnicodeString file = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = file.rfind('.');
    return {file.substr(0, dot), dot == file.npos ? VYRUnicodeString() : file.substr(dot + 1)};
}

VYRListValVYRUnicodeString VYRRbaImageServices::ExtractPathList(std::string_view text) {
    VYRListValVYRUnicodeString entries;
    for (const auto entry : std::views::split(text, ';'))
        if (!entry.empty())
            entries.Append({entry.begin(), entry.end()});
    return entries;
}

VYRPixelImage_var VYRRbaImageServices::CreatePixelImageFromFullPath(const VYRUnicodeString& path,
                                                                    const VYRRasterization& how) {
    const QImage pixels = imaging::ReadImage(path, how);
    return pixels.isNull() ? nullptr : VYRMake<VYRPixelImage>(pixels);
}

std::optional<VYRPrtVisibilityNode> VYRRbaImageServices::GetSVGGroups(const VYRUnicodeString& path) {
    return imaging::ReadGroups(path);
}

VYRStatus VYRRbaImageServices::RetrieveIconPath(const VYRString& iconName, VYRUnicodeString& path) {
    // The icons ship with the host and stay as they are, and editors ask for theirs at every opening.
    static std::map<VYRString, std::optional<VYRUnicodeString>, std::less<>> known;
    auto [entry, isNew] = known.try_emplace(iconName);
    // A miss is kept too, as an empty optional: later calls for that name skip the search, but
    // still warn and fail.
    if (isNew) {
        const VYRString file = SplitPath(iconName).extension.empty() ? iconName + ".png" : iconName;
        entry->second = VYRFindPath(file, VYRGetDataPath("icons"));
    }
    const std::optional<VYRUnicodeString>& found = entry->second;
    if (!found)
        imaging::kTrace.Warning("No icon %s", iconName);
    path = found.value_or("");
    return found ? kOk : kFailed;
}

int VYRRbaImageServices::FindImageInPaths(int, const VYRUnicodeString& name, VYRUnicodeString& path,
                                          const VYRIPLMDmtDocument*) {
    if (VYRGetRealPath(path))
        return kImageFound;
    const VYRUnicodeString& file = path.empty() ? name : path;
    // Only the part after the last separator is searched for, so "D:\maps\oak.jpg" is looked up as
    // "oak.jpg".
    const auto found = VYRFindPath(file.substr(file.find_last_of("/\\") + 1), VYRGetDataPath("graphics"));
    if (!found)
        return kImageMissing;
    path = *found;
    return kImageFound;
}

VYRStatus VYRRbaImageServices::GetProjectionPath(const VYRIPLMDmtDocument* document, VYRUnicodeString& path) {
    if (!document || document->IsRemoved())
        return kFailed;
    path = document->GetPath();
    return kOk;
}

std::optional<VYRImageInfos> VYRRbaImageServices::GiveImageInfos(const VYRPixelImage* image) {
    if (!image)
        return std::nullopt;
    const auto millimetres = [](int pixels, int dotsPerMetre) {
        // At 3780 dots per metre, 1024 pixels are about 270.9 mm. Without a resolution the result
        // is 0, not a division by zero.
        return dotsPerMetre > 0 ? static_cast<float>(1000.0 * pixels / dotsPerMetre) : 0.0f;
    };
    const QImage& pixels = image->Native();
    return VYRImageInfos{image->GetSize(), millimetres(pixels.width(), pixels.dotsPerMeterX()),
                         millimetres(pixels.height(), pixels.dotsPerMeterY())};
}

std::optional<VYRImageInfos> VYRRbaImageServices::GiveImageInfos(const VYRIPLMDmtDocument* document) {
    // The temporary picture lives until the call returns, which keeps the raw pointer valid.
    return GiveImageInfos(VYRReadDocumentImage(document).Get());
}

std::optional<double> VYRRbaImageServices::Compute2DImageRatio(VYRSize size) {
    return size.width > 0 && size.height > 0 ? std::optional(static_cast<double>(size.width) / size.height)
                                             : std::nullopt;
}

VYRPixelImage_var VYRRbaImageServices::ComputeIconImage(const VYRPixelImage* image, int side) {
    if (!image)
        return nullptr;
    // A picture of 4096 x 16 in a square of 64 scales to 64 x 0, which would draw nothing; the
    // lower bound makes it 64 x 1.
    const QSize size = image->Native().size().scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    // Averaging every pixel of a large map costs more than the icon shows: sample it first.
    constexpr int kSamples = 4;
    // For a side of 64, 2048 x 1024 is sampled at 256 x 128 and then smoothed to 64 x 32. The
    // bound keeps a small picture from being enlarged here.
    const QImage sampled = image->Native().scaled(image->Native().size().boundedTo(size * kSamples));
    QImage icon(side, side, QImage::Format_ARGB32);
    // A new QImage starts uninitialised, so the margins beside the picture would show garbage
    // without this.
    icon.fill(Qt::transparent);
    QPainter(&icon).drawImage((side - size.width()) / 2, (side - size.height()) / 2,
                              sampled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return VYRMake<VYRPixelImage>(icon);
}

VYRPixelImage_var VYRReadDocumentImage(const VYRIPLMDmtDocument* document, const VYRRasterization& how) {
    VYRUnicodeString path;
    if (Failed(VYRRbaImageServices::GetProjectionPath(document, path)))
        return nullptr;
    return VYRRbaImageServices::CreatePixelImageFromFullPath(path, how);
}
