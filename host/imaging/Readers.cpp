#include "host/imaging/Readers.h"

#include "host/imaging/formats/Protocol.h"
#include "host/imaging/svg/Protocol.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QtEndian>

namespace imaging {
namespace {

/// Room for a map of 4096 x 4096 on every slot of a material, which are all read at each redraw.
constexpr qsizetype kCacheBytes = 768 << 20;
/// What a failure weighs in the cache, which remembers it so that it is traced once.
constexpr qsizetype kLeastCost = 64 << 10;
constexpr int kMostDrawingMilliseconds = 10'000, kMostEndingMilliseconds = 1000;

struct Decoded {
    QImage image;
    std::string failure;
    /// Empty but for an SVG file.
    svg::Outline outline;
};

/// Qt makes up what is missing of a JPEG or a BMP file, and reports success.
bool IsTruncated(const QString& path, const QByteArray& format) {
    QFile file(path);
    const uchar* start = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!start)
        return false;
    const QByteArrayView bytes(start, file.size());
    if (format == "bmp")
        return bytes.size() < 6 || qFromLittleEndian<quint32>(start + 2) > bytes.size();
    // The end marker is looked for past the segments before the scan, where a thumbnail has one too.
    constexpr uchar kMarker = 0xFF, kStartOfScan = 0xDA;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && start[at] == kMarker && start[at + 1] != kStartOfScan)
        at += start[at + 1] == kMarker ? 1 : 2 + qFromBigEndian<quint16>(start + at + 2);
    return bytes.indexOf("\xFF\xD9", at) < 0;
}

Decoded DecodeCommonFormat(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return {{}, "it is not a PNG, JPEG or BMP image"};
    if (const QSize size = reader.size(); !IsReasonableSize(size.width(), size.height()))
        return {{}, kUnreasonableSize};
    if (format != "png" && IsTruncated(path, format))
        return {{}, "it is truncated"};
    QImageReader::setAllocationLimit(0);
    const QImage image = reader.read();
    return {image, image.isNull() ? reader.errorString().toStdString() : ""};
}

/// Reads exactly `size` bytes, or fails once the process ends or the deadline passes.
bool ReadExactly(QProcess& process, void* into, qint64 size, const QDeadlineTimer& deadline) {
    for (auto* at = static_cast<char*>(into); size > 0;) {
        if (process.bytesAvailable() == 0 && !process.waitForReadyRead(deadline.remainingTime()))
            return false;
        const qint64 got = process.read(at, size);
        if (got < 0)
            return false;
        at += got, size -= got;
    }
    return true;
}

void WriteText(QProcess& process, const QByteArray& text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    process.write(reinterpret_cast<const char*>(&length), sizeof length);
    process.write(text);
}

/// Nothing when the reader stops answering, or answers what it may not.
std::optional<Decoded> ReadAnswer(QProcess& reader) {
    const QDeadlineTimer deadline(kMostDrawingMilliseconds);
    formats::Answer answer;
    if (!ReadExactly(reader, &answer, sizeof answer, deadline) ||
        answer.failureLength > formats::kLongestText)
        return std::nullopt;
    std::string failure(answer.failureLength, '\0');
    if (!ReadExactly(reader, failure.data(), answer.failureLength, deadline))
        return std::nullopt;
    if (!failure.empty())
        return Decoded{{}, failure};
    if (!IsReasonableSize(answer.width, answer.height))
        return std::nullopt;
    QImage image(answer.width, answer.height, QImage::Format_RGBA8888);
    if (image.isNull() || !ReadExactly(reader, image.bits(), image.sizeInBytes(), deadline))
        return std::nullopt;
    return Decoded{image, {}};
}

/// The reader of the rarer formats, started on first use and kept. It ends with the application, as soon
/// as its input closes; after a crash or a hang the next file starts it anew.
class RareFormatReader : public QObject {
public:
    using QObject::QObject;
    ~RareFormatReader() override {
        process.closeWriteChannel();
        process.waitForFinished(kMostEndingMilliseconds);
    }
    QProcess process;
};

Decoded DecodeRareFormat(const QString& path, const char* format) {
    static QPointer<RareFormatReader> keeper;
    if (!keeper)
        keeper = new RareFormatReader(QCoreApplication::instance());
    QProcess* reader = &keeper->process;
    if (reader->state() != QProcess::Running) {
        reader->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader->start(QCoreApplication::applicationDirPath() + "/RenderingHostFormats", {});
        if (!reader->waitForStarted())
            return {{}, "the reader of its format cannot be started"};
    }
    WriteText(*reader, QFile::encodeName(path));
    WriteText(*reader, format);

    if (auto decoded = ReadAnswer(*reader))
        return *std::move(decoded);
    const bool hasCrashed = reader->state() != QProcess::Running;
    reader->kill();
    reader->waitForFinished();
    return {{},
            hasCrashed ? "it is damaged: it crashed the reader of its format" : "it takes too long to read"};
}

Decoded DecodeSvg(const svg::Request& request) {
    QProcess reader;
    reader.start(QCoreApplication::applicationDirPath() + "/RenderingHostSvg", {});
    if (!reader.waitForStarted())
        return {{}, "the SVG reader cannot be started"};
    QDataStream stream(&reader);
    stream << request;
    reader.closeWriteChannel();
    if (!reader.waitForFinished(kMostDrawingMilliseconds)) {
        reader.kill();
        reader.waitForFinished();
        return {{}, "it takes too long to draw"};
    }
    if (reader.exitStatus() == QProcess::CrashExit)
        return {{}, "it is too complex to draw"};
    if (reader.exitCode() != 0)
        return {{}, reader.readAllStandardError().simplified().toStdString()};

    svg::Answer answer;
    stream >> answer;
    QImage image(answer.width, answer.height, QImage::Format_ARGB32_Premultiplied);
    if (reader.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {{}, "the SVG reader's answer is incomplete"};
    constexpr double kMetresPerInch = 0.0254;
    image.setDotsPerMeterX(qRound(answer.dpi / kMetresPerInch));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    return {image, {}, answer.outline};
}

bool IsSvg(const QFileInfo& file) { return file.suffix().toLower() == "svg"; }

Decoded Decode(const QFileInfo& file, const QStringList& groups, int dpi) {
    static const QHash<QString, const char*> rareFormats = {
        {"tif", "tiff"}, {"tiff", "tiff"}, {"tga", "targa"}, {"psd", "psd"},    {"pic", "softimage"},
        {"rgb", "sgi"},  {"dds", "dds"},   {"hdr", "hdr"},   {"exr", "openexr"}};
    if (!file.isFile())
        return {{}, file.exists() ? "it is not a file" : "it does not exist"};
    const char* rareFormat = rareFormats.value(file.suffix().toLower());
    Decoded decoded = IsSvg(file)  ? DecodeSvg({file.filePath(), groups, dpi})
                      : rareFormat ? DecodeRareFormat(file.filePath(), rareFormat)
                                   : DecodeCommonFormat(file.filePath());
    // The two formats that Qt scales, paints and hands to OpenGL without converting.
    decoded.image.convertTo(decoded.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return decoded;
}

Decoded Read(const std::string& path, const VYRRasterization& how) {
    static QCache<QString, Decoded> cache(kCacheBytes);
    const QFileInfo file(QString::fromStdString(path));
    QString key = QString("%1 %2 ").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size()) +
                  file.absoluteFilePath();
    QStringList groups;
    if (IsSvg(file)) {
        for (const VYRUnicodeString& group : how.groups)
            groups.append(QString::fromStdString(group));
        key += QChar::Null + QString::number(how.dpi) + ';' + groups.join(';');
    }
    if (const Decoded* known = cache.object(key))
        return *known;
    const Decoded decoded = Decode(file, groups, how.dpi);
    if (decoded.image.isNull())
        kTrace.Warning("No image from %s: %s", path, decoded.failure);
    cache.insert(key, new Decoded(decoded), std::max(decoded.image.sizeInBytes(), kLeastCost));
    return decoded;
}

/// The node of the entry at `next`, which moves past all that the node holds.
VYRPrtVisibilityNode NodeAt(const svg::Outline& outline, qsizetype& next) {
    const auto& [depth, name] = outline[next++];
    VYRPrtVisibilityNode node{name.toStdString()};
    while (next < outline.size() && outline[next].first > depth)
        node.children.push_back(NodeAt(outline, next));
    return node;
}

} // namespace

QImage ReadImage(const std::string& path, const VYRRasterization& how) { return Read(path, how).image; }

std::optional<VYRPrtVisibilityNode> ReadGroups(const std::string& path) {
    const svg::Outline outline = Read(path, {}).outline;
    qsizetype first = 0;
    return outline.isEmpty() ? std::nullopt : std::optional(NodeAt(outline, first));
}

} // namespace imaging
