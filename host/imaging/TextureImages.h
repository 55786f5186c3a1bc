#pragma once

#include "host/imaging/PixelImage.h"

#include <optional>

/// A picture that is laid on geometry.
class VYRTexturePixelImage : public VYRPixelImage {
    VYR_CLASS(VYRTexturePixelImage, VYRPixelImage)
    enum class Layout {
        /// Placed by a mapping operator.
        Tile,
        /// Made for every direction from the object's centre: longitude across, latitude down.
        Globe,
    };
    explicit VYRTexturePixelImage(const VYRPixelImage& pixels, Layout layout = Layout::Tile)
        : VYRPixelImage(pixels.Native()), m_layout(layout) {}

    /// The image that the host holds under that name, or null. It holds "DefaultEnvironment".
    static VYRVar<VYRTexturePixelImage> GetImageFromList(const VYRUnicodeString& name);

    Layout GetLayout() const { return m_layout; }

private:
    Layout m_layout;
};
using VYRTexturePixelImage_var = VYRVar<VYRTexturePixelImage>;

/// The surroundings that a material reflects.
class VYRRmaEnvironmentPixelImage : public VYRTexturePixelImage {
    VYR_CLASS(VYRRmaEnvironmentPixelImage, VYRTexturePixelImage)
    /// The file's name is accepted for the host.
    explicit VYRRmaEnvironmentPixelImage(const VYRPixelImage& pixels, const VYRUnicodeString& = {})
        : VYRTexturePixelImage(pixels, Layout::Globe) {}
};
using VYRRmaEnvironmentPixelImage_var = VYRVar<VYRRmaEnvironmentPixelImage>;

/// The tone curve of a non-linear reflection: brightness rises from none to full between two levels.
struct VYRReflectionCurve {
    /// A greater height lets more of the surroundings show; a greater width softens the rise.
    VYRReflectionCurve(double height, double width);
    float low, high;
    bool operator==(const VYRReflectionCurve&) const = default;
};

/// The image as a non-linear reflection shows it; null when there is no room for it.
VYRPixelImage_var ComputeNonLinearImage(const VYRPixelImage& image, double height, double width);

/// The full path of an image that comes with the host; empty when there is none.
VYRUnicodeString VYRGetImagePathName(std::string_view fileName);
