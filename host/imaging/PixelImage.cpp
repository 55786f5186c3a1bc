/*
 * Holds one QImage for each picture: loading goes through the imaging readers, zooming yields a
 * new picture, and stamping changes the pixels in place.
 */
#include "host/imaging/PixelImage.h"

#include "host/imaging/Readers.h"

#include <QImage>
#include <QPainter>

VYRPixelImage::VYRPixelImage(const QImage& pixels) : m_pixels(std::make_unique<QImage>(pixels)) {}

// Defined here because deleting the QImage needs its full type, which the header only declares.
VYRPixelImage::~VYRPixelImage() = default;

VYRPixelImage_var VYRPixelImage::CreateFromFile(const VYRUnicodeString& path) {
    const QImage pixels = imaging::ReadImage(path);
    return pixels.isNull() ? nullptr : VYRMake<VYRPixelImage>(pixels);
}

VYRSize VYRPixelImage::GetSize() const { return {m_pixels->width(), m_pixels->height()}; }

VYRPixelImage_var VYRPixelImage::CreateZoomedImage(VYRSize size, VYRZoomMode mode) const {
    if (!imaging::IsReasonableSize(size.width, size.height))
        return nullptr;
    const auto filter = mode == VYRZoomMode::Smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage zoomed = m_pixels->scaled(size.width, size.height, Qt::IgnoreAspectRatio, filter);
    return zoomed.isNull() ? nullptr : VYRMake<VYRPixelImage>(zoomed);
}

void VYRPixelImage::StampImage(int column, int row, const VYRPixelImage& stamp) {
    // Painting detaches shared pixels first, so other pictures made from the same QImage keep
    // theirs.
    QPainter(m_pixels.get()).drawImage(column, row, stamp.Native());
}
