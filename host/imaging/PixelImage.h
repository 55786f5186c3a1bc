#pragma once

#include "host/core/Object.h"

class QImage;
class VYRPixelImage;
using VYRPixelImage_var = VYRVar<VYRPixelImage>;

enum class VYRZoomMode { Fast = 2, Smooth = 3 };

/// A picture in memory, always with 32 bits to a pixel. Copies share their pixels until one of them is
/// changed.
class VYRPixelImage : public VYRBaseUnknown {
    VYR_CLASS(VYRPixelImage, VYRBaseUnknown)
    explicit VYRPixelImage(const QImage& pixels);
    ~VYRPixelImage() override;

    /// Null, with a trace that says why, when the file is unreadable, corrupt or absurdly large.
    static VYRPixelImage_var CreateFromFile(const VYRUnicodeString& path);

    VYRSize GetSize() const;
    /// Null when the size is empty or too large.
    VYRPixelImage_var CreateZoomedImage(VYRSize size, VYRZoomMode mode) const;
    /// Paints another picture over this one, with its top left corner at that pixel.
    void StampImage(int column, int row, const VYRPixelImage& stamp);

    const QImage& Native() const { return *m_pixels; }

protected:
    std::unique_ptr<QImage> m_pixels;
};
