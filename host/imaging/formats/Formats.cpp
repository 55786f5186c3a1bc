#include "host/imaging/formats/Formats.h"

#include <OpenImageIO/imageio.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kRgba = 4;
constexpr int kMostChannels = 16;

/// Spreads grey over the three colours and makes a picture without alpha opaque.
void CompleteChannels(unsigned char* pixel, std::size_t count, int channels) {
    for (; channels < kRgba && count > 0; --count, pixel += kRgba) {
        pixel[3] = channels == 2 ? pixel[1] : 255;
        if (channels <= 2)
            pixel[1] = pixel[2] = pixel[0];
    }
}

/// Floating-point files hold linear light, which looks too dark on screen as it is.
void EncodeGamma(unsigned char* pixel, std::size_t count) {
    std::array<unsigned char, 256> encoded{};
    for (int i = 0; i < 256; ++i)
        encoded[i] = static_cast<unsigned char>(std::lround(255 * std::pow(i / 255.0, 1 / 2.2)));
    for (; count > 0; --count, pixel += kRgba)
        std::transform(pixel, pixel + 3, pixel, [&](unsigned char value) { return encoded[value]; });
}

} // namespace

bool VYRReadRareFormat(const std::string& path, const char* format,
                       const std::function<unsigned char*(int, int)>& allocate, std::string& failure) try {
    // Named by format, so that a mislabelled file is not offered to every other decoder in turn.
    const auto input = OIIO::ImageInput::create(format);
    OIIO::ImageSpec spec, options;
    options.attribute("oiio:UnassociatedAlpha", 1);
    if (!input || !input->open(path, spec, options)) {
        failure = input ? input->geterror() : OIIO::geterror();
        return false;
    }
    input->threads(1);
    const bool isPicture = spec.depth == 1 && spec.nchannels >= 1 && spec.nchannels <= kMostChannels;
    unsigned char* pixels = isPicture ? allocate(spec.width, spec.height) : nullptr;
    if (!pixels)
        return false;
    const int channels = std::min(spec.nchannels, kRgba);
    if (!input->read_image(0, 0, 0, channels, OIIO::TypeDesc::UINT8, pixels, kRgba)) {
        failure = "it is damaged: " + input->geterror();
        return false;
    }
    CompleteChannels(pixels, spec.image_pixels(), channels);
    if (spec.format.is_floating_point())
        EncodeGamma(pixels, spec.image_pixels());
    return true;
} catch (const std::exception& error) {
    failure = error.what();
    return false;
}
