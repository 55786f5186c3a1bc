#pragma once

#include "host/imaging/Documents.h"
#include "host/imaging/Layers.h"
#include "host/imaging/PixelImage.h"

#include <optional>

struct VYRImageInfos {
    VYRSize pixels;
    /// The physical size in millimetres, at the image's own resolution.
    float width = 0, height = 0;
};

class VYRRbaImageServices {
public:
    struct PathParts {
        /// Without directory and extension.
        VYRUnicodeString name;
        /// What follows the last dot, in its own case.
        VYRUnicodeString extension;
    };
    static PathParts SplitPath(const VYRUnicodeString& path);
    /// The entries of a list separated by ";", without the empty ones.
    static VYRListValVYRUnicodeString ExtractPathList(std::string_view text);

    /// Null, with a trace that says why, when the file gives no picture.
    static VYRPixelImage_var CreatePixelImageFromFullPath(const VYRUnicodeString& path,
                                                          const VYRRasterization& how);
    /// The groups of an SVG file, all visible. Nothing for another file, or one that gives no picture.
    static std::optional<VYRPrtVisibilityNode> GetSVGGroups(const VYRUnicodeString& path);

    static constexpr int kImageFound = 0, kImageMissing = 1;
    /// Completes `path` into the full path of an existing image: the path itself, or else a file of that
    /// name along the image search path. `kImageFound` when one is found, else `kImageMissing`; the first
    /// value is accepted for the host.
    static int FindImageInPaths(int, const VYRUnicodeString& name, VYRUnicodeString& path,
                                const VYRIPLMDmtDocument* = nullptr);
    /// The file of one of the host's icons; ".png" is understood when the name has no extension.
    static VYRStatus RetrieveIconPath(const VYRString& iconName, VYRUnicodeString& path);
    /// The file behind a document. Fails for a null or removed one.
    static VYRStatus GetProjectionPath(const VYRIPLMDmtDocument* document, VYRUnicodeString& path);

    /// Nothing for null, and for a document whose file gives no picture.
    static std::optional<VYRImageInfos> GiveImageInfos(const VYRPixelImage* image);
    static std::optional<VYRImageInfos> GiveImageInfos(const VYRIPLMDmtDocument* document);

    /// Width over height; nothing for an empty size.
    static std::optional<double> Compute2DImageRatio(VYRSize size);

    /// The picture fitted into a transparent square of that side; null for null.
    static VYRPixelImage_var ComputeIconImage(const VYRPixelImage* image, int side);
};

/// The picture of a document; null when there is no document or no picture.
VYRPixelImage_var VYRReadDocumentImage(const VYRIPLMDmtDocument* document, const VYRRasterization& how = {});
