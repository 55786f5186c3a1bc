#include "host/imaging/formats/Formats.h"

#include "host/imaging/Readers.h"

#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/half.h>
#include <OpenImageIO/imageio.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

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

/// The 8-bit level of every half-precision value, computed once since a picture holds millions of them.
struct Levels {
    std::array<unsigned char, 1 << 16> light{}, coverage{};
    Levels() {
        for (std::size_t bits = 0; bits < light.size(); ++bits) {
            half value;
            value.setBits(static_cast<unsigned short>(bits));
            // Negative values and not-a-number are no light at all, and over 1 is as bright as the screen
            // goes.
            const float clamped = value > 0 ? std::min(static_cast<float>(value), 1.f) : 0.f;
            // Linear light looks too dark on screen as it is.
            light[bits] = static_cast<unsigned char>(std::lround(255 * std::pow(clamped, 1 / 2.2f)));
            coverage[bits] = static_cast<unsigned char>(std::lround(255 * clamped));
        }
    }
};

/// A floating-point file in half precision, which is enough to keep apart every level of the screen,
/// even the darkest ones, which the gamma step spreads the most. Cutting to 8 bits before it is not.
bool ReadLinearLight(OIIO::ImageInput& input, const OIIO::ImageSpec& spec, int channels,
                     unsigned char* pixels) {
    std::vector<half> values(spec.image_pixels() * channels);
    if (!input.read_image(0, 0, 0, channels, OIIO::TypeDesc::HALF, values.data()))
        return false;
    static const Levels levels;
    const int colours = channels >= 3 ? 3 : 1;
    for (std::size_t pixel = 0; pixel < spec.image_pixels(); ++pixel, pixels += kRgba)
        for (int channel = 0; channel < channels; ++channel) {
            const unsigned short bits = values[pixel * channels + channel].bits();
            pixels[channel] = channel < colours ? levels.light[bits] : levels.coverage[bits];
        }
    return true;
}

/// A file seen as though one of its sections held something else, so that the library skips what it
/// cannot read. Nothing is copied: a section may be as large as the file.
class SplicedFile : public OIIO::Filesystem::IOProxy {
public:
    SplicedFile(const std::string& path, std::int64_t start, std::int64_t end, std::string replacement)
        : IOProxy(path, Read), m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), m_start(start), m_end(end),
          m_replacement(std::move(replacement)) {
        m_size = m_file < 0 ? 0 : ::lseek(m_file, 0, SEEK_END) - (end - start) + m_replacement.size();
    }
    ~SplicedFile() override {
        if (m_file >= 0)
            ::close(m_file);
    }
    const char* proxytype() const override { return "spliced"; }
    std::size_t size() const override { return m_size; }
    std::size_t read(void* into, std::size_t size) override {
        const std::size_t count = pread(into, size, m_pos);
        m_pos += count;
        return count;
    }
    std::size_t pread(void* into, std::size_t size, std::int64_t at) override {
        auto* to = static_cast<char*>(into);
        const std::int64_t replacementEnd = m_start + m_replacement.size();
        while (size > 0 && at >= 0 && at < m_size) {
            std::size_t count = std::min<std::int64_t>(size, m_size - at);
            if (at < m_start) {
                count = ReadFile(to, std::min<std::int64_t>(count, m_start - at), at);
            } else if (at < replacementEnd) {
                count = std::min<std::int64_t>(count, replacementEnd - at);
                std::memcpy(to, m_replacement.data() + (at - m_start), count);
            } else {
                count = ReadFile(to, count, at - replacementEnd + m_end);
            }
            if (count == 0)
                break;
            to += count, at += count, size -= count;
        }
        return to - static_cast<char*>(into);
    }

private:
    std::size_t ReadFile(char* into, std::size_t size, std::int64_t at) const {
        const ssize_t count = ::pread(m_file, into, size, at);
        return count > 0 ? count : 0;
    }
    int m_file;
    std::int64_t m_start, m_end, m_size;
    std::string m_replacement;
};

std::int64_t BigEndian(const unsigned char* bytes, int count) {
    std::int64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

/// A PSD file as though it had no layers, whose kinds of compression are many, so that the library reads
/// the merged picture that follows them. Null when the file's sections do not add up.
std::unique_ptr<SplicedFile> WithoutLayers(const std::string& path) {
    constexpr int kHeaderLength = 26;
    constexpr std::size_t kLargeVersion = 2;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    std::array<unsigned char, 8> bytes{};
    const auto fieldAt = [&](std::int64_t at, int length) -> std::int64_t {
        return ::pread(file, bytes.data(), length, at) == length ? BigEndian(bytes.data(), length) : -1;
    };
    const std::int64_t size = ::lseek(file, 0, SEEK_END);
    const int layersField = fieldAt(4, 2) == kLargeVersion ? 8 : 4;
    // The colour table and the resources come first, each after its length.
    std::int64_t at = kHeaderLength;
    for (int section = 0; section < 2 && at >= 0; ++section) {
        const std::int64_t length = fieldAt(at, 4);
        at = length < 0 ? -1 : at + 4 + length;
    }
    const std::int64_t layersLength = at < 0 || at > size ? -1 : fieldAt(at, layersField);
    ::close(file);
    const std::int64_t end = at + layersField + layersLength;
    if (layersLength <= 0 || end > size)
        return nullptr;
    return std::make_unique<SplicedFile>(path, at, end, std::string(layersField, '\0'));
}

bool Open(OIIO::ImageInput& input, const std::string& path, OIIO::ImageSpec& spec,
          OIIO::Filesystem::IOProxy* proxy = nullptr) {
    input.threads(1);
    OIIO::ImageSpec options;
    options.attribute("oiio:UnassociatedAlpha", 1);
    if (proxy)
        options.attribute("oiio:ioproxy", OIIO::TypeDesc::PTR, &proxy);
    return input.open(path, spec, options);
}

} // namespace

void VYRReadRareFormatsWithFixedThreads() {
    // The library takes its count from the environment as it loads, and what it loads later may read it
    // again, so both are set.
    setenv("OPENIMAGEIO_THREADS", "1", 1);
    OIIO::attribute("threads", 1);
    OIIO::attribute("exr_threads", kExrDecodingThreads);
}

bool VYRReadRareFormat(const std::string& path, const char* format,
                       const std::function<unsigned char*(int, int)>& allocate, std::string& failure) try {
    // Outlives the library's reader, which reads through it.
    std::unique_ptr<SplicedFile> withoutLayers;
    // Named by format, so that a mislabelled file is not offered to every other decoder in turn.
    auto input = OIIO::ImageInput::create(format);
    OIIO::ImageSpec spec;
    bool isOpen = input && Open(*input, path, spec);
    if (!isOpen && input && std::string_view(format) == "psd" && (withoutLayers = WithoutLayers(path))) {
        input = OIIO::ImageInput::create(format);
        isOpen = input && Open(*input, path, spec, withoutLayers.get());
    }
    if (!isOpen) {
        failure = imaging::kDamaged;
        return false;
    }
    if (spec.depth != 1 || spec.nchannels < 1 || spec.nchannels > kMostChannels) {
        failure = "it holds no flat picture";
        return false;
    }
    unsigned char* pixels = allocate(spec.width, spec.height);
    if (!pixels)
        return false;
    const int channels = std::min(spec.nchannels, kRgba);
    if (!(spec.format.is_floating_point()
              ? ReadLinearLight(*input, spec, channels, pixels)
              : input->read_image(0, 0, 0, channels, OIIO::TypeDesc::UINT8, pixels, kRgba))) {
        failure = imaging::kDamaged;
        return false;
    }
    CompleteChannels(pixels, spec.image_pixels(), channels);
    return true;
} catch (const std::exception&) {
    failure = imaging::kDamaged;
    return false;
}
