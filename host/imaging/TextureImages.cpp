#include "host/imaging/TextureImages.h"

#include "host/core/Parallel.h"
#include "host/core/System.h"

#include <QImage>

#include <array>

VYRTexturePixelImage_var VYRTexturePixelImage::GetImageFromList(const VYRUnicodeString& name) {
    if (name != "DefaultEnvironment")
        return nullptr;
    const auto pixels =
        CreateFromFile(VYRGetImagePathName("ZEPLA_EnvironmentMap_MaterialEditor_1024x1024.jpg"));
    return pixels ? VYRMake<VYRRmaEnvironmentPixelImage>(*pixels, name) : nullptr;
}

VYRReflectionCurve::VYRReflectionCurve(double height, double width) {
    const double middle = 1 - std::clamp(height, 0.0, 1.0), reach = 0.01 + std::clamp(width, 0.0, 1.0) / 2;
    low = static_cast<float>(middle - reach);
    high = static_cast<float>(middle + reach);
}

VYRPixelImage_var ComputeNonLinearImage(const VYRPixelImage& image, double height, double width) {
    const VYRReflectionCurve curve(height, width);
    std::array<QRgb, 256> levels{};
    for (int level = 0; level < 256; ++level) {
        const float t = std::clamp((level / 255.f - curve.low) / (curve.high - curve.low), 0.f, 1.f);
        levels[level] = static_cast<QRgb>(255 * t * t * (3 - 2 * t));
    }
    const QImage source = image.Native();
    // A slider asks for one curve after another of the same image, and lets each go once it has shown it.
    // The system maps a large picture anew at each call, and faulting its pages in costs twice as much as
    // computing them, so the last result's memory is written again once nobody else holds it. That
    // memory stays until a curve of another size is asked for.
    static QImage result;
    if (result.size() != source.size() || !result.isDetached())
        result = QImage(source.size(), QImage::Format_RGB32);
    auto* pixels = reinterpret_cast<QRgb*>(result.bits());
    if (!pixels)
        return nullptr;
    VYRForEachInParallel(source.height(), [&, columns = source.width()](int y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::transform(line, line + columns, pixels + qsizetype{y} * columns, [&](QRgb pixel) {
            return 0xff000000 | levels[qRed(pixel)] << 16 | levels[qGreen(pixel)] << 8 | levels[qBlue(pixel)];
        });
    });
    return VYRMake<VYRPixelImage>(result);
}

VYRUnicodeString VYRGetImagePathName(std::string_view fileName) {
    return VYRFindPath(fileName, VYRGetDataPath("graphics")).value_or("");
}
