#include "host/imaging/Readers.h"

#include "host/imaging/formats/Formats.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>

namespace imaging {
namespace {

constexpr qsizetype kCacheBytes = 256 << 20;
/// What a failure weighs in the cache, which remembers it so that it is traced once.
constexpr qsizetype kLeastCost = 64 << 10;
constexpr const char* kUnreasonableSize = "its size is empty or absurdly large";

struct Decoded {
    QImage image;
    std::string failure;
};

Decoded DecodeCommonFormat(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return {{}, "it is not a PNG, JPEG or BMP image"};
    if (const QSize size = reader.size(); !IsReasonableSize(size.width(), size.height()))
        return {{}, kUnreasonableSize};
    QImageReader::setAllocationLimit(0);
    const QImage image = reader.read();
    return {image, image.isNull() ? reader.errorString().toStdString() : ""};
}

Decoded DecodeRareFormat(const QString& path, const char* format) {
    static const auto read = reinterpret_cast<decltype(&VYRReadRareFormat)>(QLibrary::resolve(
        QCoreApplication::applicationDirPath() + "/libRenderingHostFormats", "VYRReadRareFormat"));
    if (!read)
        return {{}, "the reader library for its format cannot be loaded"};
    QImage image;
    const auto allocate = [&image](int width, int height) -> unsigned char* {
        if (IsReasonableSize(width, height))
            image = QImage(width, height, QImage::Format_RGBA8888);
        return image.bits();
    };
    std::string failure;
    if (!read(path.toStdString(), format, allocate, failure))
        return {{}, failure.empty() ? kUnreasonableSize : failure};
    return {image, {}};
}

Decoded Decode(const QFileInfo& file) {
    static const QHash<QString, const char*> rareFormats = {
        {"tif", "tiff"}, {"tiff", "tiff"}, {"tga", "targa"}, {"psd", "psd"},    {"pic", "softimage"},
        {"rgb", "sgi"},  {"dds", "dds"},   {"hdr", "hdr"},   {"exr", "openexr"}};
    if (!file.isFile())
        return {{}, file.exists() ? "it is not a file" : "it does not exist"};
    const char* rareFormat = rareFormats.value(file.suffix().toLower());
    Decoded decoded =
        rareFormat ? DecodeRareFormat(file.filePath(), rareFormat) : DecodeCommonFormat(file.filePath());
    // The two formats that Qt scales, paints and hands to OpenGL without converting.
    decoded.image.convertTo(decoded.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return decoded;
}

} // namespace

QImage ReadImage(const std::string& path) {
    static QCache<QString, QImage> cache(kCacheBytes);
    const QFileInfo file(QString::fromStdString(path));
    const QString key = QString("%1 %2 ").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size()) +
                        file.absoluteFilePath();
    if (const QImage* known = cache.object(key))
        return *known;
    const Decoded decoded = Decode(file);
    if (decoded.image.isNull())
        kTrace.Warning("No image from %s: %s", path, decoded.failure);
    cache.insert(key, new QImage(decoded.image), std::max(decoded.image.sizeInBytes(), kLeastCost));
    return decoded.image;
}

} // namespace imaging
