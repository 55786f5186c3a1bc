#include "host/imaging/Readers.h"

#include "host/core/FileStamp.h"
#include "host/core/OpenedFile.h"

#include "host/imaging/formats/Protocol.h"
#include "host/imaging/svg/Protocol.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace imaging {
namespace {

/// Room for a map of 4096 x 4096 on every slot of a material, which are all read at each redraw.
constexpr qsizetype kCacheBytes = 768 << 20;
/// What a failure weighs in the cache, which remembers it so that it is traced once.
constexpr qsizetype kLeastCost = 64 << 10;
constexpr int kMostDrawingMilliseconds = 10'000, kMostEndingMilliseconds = 1000;

using namespace std::string_view_literals;

/// A format that the host reads, as a user knows it.
struct Format {
    const char* name;
    /// The name of the format for the reader of the rarer ones; null for those that Qt reads.
    const char* rareReader;
    QStringList extensions;
    /// How its files begin, where they all begin alike.
    std::vector<std::string_view> signatures;
};

const QList<Format>& Formats() {
    static const QList<Format> formats = {
        {"PNG", nullptr, {"png"}, {"\x89PNG\r\n\x1A\n"sv}},
        {"JPEG", nullptr, {"jpg", "jpe", "jpeg"}, {"\xFF\xD8\xFF"sv}},
        {"BMP", nullptr, {"bmp"}, {"BM"sv}},
        {"TIFF", "tiff", {"tif", "tiff"}, {"II*\0"sv, "MM\0*"sv}},
        {"Targa", "targa", {"tga"}, {}},
        {"PSD", "psd", {"psd"}, {"8BPS"sv}},
        {"PIC", "softimage", {"pic"}, {"\x53\x80\xF6\x34"sv}},
        {"SGI", "sgi", {"rgb", "sgi"}, {"\x01\xDA"sv}},
        {"DDS", "dds", {"dds"}, {"DDS "sv}},
        {"HDR", "hdr", {"hdr"}, {"#?RADIANCE"sv, "#?RGBE"sv}},
        {"EXR", "openexr", {"exr"}, {"\x76\x2F\x31\x01"sv}},
    };
    return formats;
}

/// The format that the file's extension names; null for an SVG file or an unknown extension, which Qt
/// then reads as what it finds.
const Format* FormatNamedBy(const QFileInfo& file) {
    const QString extension = file.suffix().toLower();
    const auto found = std::ranges::find_if(
        Formats(), [&](const Format& format) { return format.extensions.contains(extension); });
    return found == Formats().end() ? nullptr : &*found;
}

/// Opens the regular file at `path`, without waiting: one swapped for a FIFO after the path was looked at
/// holds up no picture.
bool OpenRegular(QFile& file, const QString& path) {
    std::string whyNot;
    return VYROpenRegularFile(file, path, whyNot);
}

const Format* FormatOfContent(const QString& path) {
    QFile file;
    const QByteArray start = OpenRegular(file, path) ? file.read(16) : QByteArray();
    const auto found = std::ranges::find_if(Formats(), [&](const Format& format) {
        return std::ranges::any_of(format.signatures, [&](std::string_view signature) {
            return start.startsWith(QByteArrayView(signature.data(), signature.size()));
        });
    });
    return found == Formats().end() ? nullptr : &*found;
}

/// A wait on a reader, which holds up the editor: past a glance the pointer shows it busy, to the end.
class Wait {
public:
    explicit Wait(int milliseconds) : m_deadline(milliseconds) {}
    ~Wait() {
        if (m_isBusyShown)
            QGuiApplication::restoreOverrideCursor();
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    /// True once `wait`, which waits at most the milliseconds that it is given, succeeds before the
    /// deadline.
    bool Until(const std::function<bool(int milliseconds)>& wait) {
        constexpr qint64 kGlanceMilliseconds = 100;
        if (!m_isBusyShown) {
            if (wait(static_cast<int>(std::min(kGlanceMilliseconds, m_deadline.remainingTime()))))
                return true;
            // Without a window there is no pointer to show it.
            m_isBusyShown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
            if (m_isBusyShown)
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
        return wait(static_cast<int>(m_deadline.remainingTime()));
    }

private:
    QDeadlineTimer m_deadline;
    bool m_isBusyShown = false;
};

struct Decoded {
    QImage image;
    std::string failure;
    /// Empty but for an SVG file.
    svg::Outline outline;
};

/// Qt makes up what is missing of a JPEG or a BMP file, and reports success.
bool IsTruncated(QByteArrayView bytes, const QByteArray& format) {
    const auto* start = reinterpret_cast<const uchar*>(bytes.data());
    if (format == "bmp")
        return bytes.size() < 6 || qFromLittleEndian<quint32>(start + 2) > bytes.size();
    // The end marker is looked for past the segments before the scan, where a thumbnail has one too.
    constexpr uchar kMarker = 0xFF, kStartOfScan = 0xDA;
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && start[at] == kMarker && start[at + 1] != kStartOfScan)
        at += start[at + 1] == kMarker ? 1 : 2 + qFromBigEndian<quint16>(start + at + 2);
    return bytes.indexOf("\xFF\xD9", at) < 0;
}

/// `content` is the whole file.
Decoded DecodeCommonFormat(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return {{}, "it is not a PNG, JPEG or BMP image"};
    // Qt finds no size where the header is damaged or missing.
    const QSize size = reader.size();
    if (!size.isValid())
        return {{}, kDamaged};
    if (!IsReasonableSize(size.width(), size.height()))
        return {{}, kUnreasonableSize};
    if (format != "png" && IsTruncated(content, format))
        return {{}, "it is cut short"};
    QImageReader::setAllocationLimit(0);
    const QImage image = reader.read();
    return {image, image.isNull() ? kDamaged : ""};
}

/// Reads exactly `size` bytes, or fails once the process ends or the wait's deadline passes.
bool ReadExactly(QProcess& process, void* into, qint64 size, Wait& wait) {
    for (auto* at = static_cast<char*>(into); size > 0;) {
        if (process.bytesAvailable() == 0 &&
            !wait.Until([&](int milliseconds) { return process.waitForReadyRead(milliseconds); }))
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
    Wait wait(kMostDrawingMilliseconds);
    formats::Answer answer;
    if (!ReadExactly(reader, &answer, sizeof answer, wait) || answer.failureLength > formats::kLongestText)
        return std::nullopt;
    std::string failure(answer.failureLength, '\0');
    if (!ReadExactly(reader, failure.data(), answer.failureLength, wait))
        return std::nullopt;
    if (!failure.empty())
        return Decoded{{}, failure};
    if (!IsReasonableSize(answer.width, answer.height))
        return std::nullopt;
    QImage image(answer.width, answer.height, QImage::Format_RGBA8888);
    if (image.isNull() || !ReadExactly(reader, image.bits(), image.sizeInBytes(), wait))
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
    if (Wait wait(kMostDrawingMilliseconds);
        !wait.Until([&](int milliseconds) { return reader.waitForFinished(milliseconds); })) {
        reader.kill();
        reader.waitForFinished();
        return {{}, "it takes too long to draw"};
    }
    if (reader.exitStatus() == QProcess::CrashExit)
        return {{}, "it is too complex to draw"};
    if (reader.exitCode() != 0) {
        // Only the reader's own reason is shown, never what its libraries wrote before it.
        const QByteArray said = reader.readAllStandardError().trimmed();
        const std::string reason = said.mid(said.lastIndexOf('\n') + 1).toStdString();
        return {{}, std::ranges::count(svg::kReasons, reason) ? reason : svg::kCannotBeDrawn};
    }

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

/// Whether the host decodes the file itself, from its content read whole, rather than a reader of its own.
bool IsCommon(const QFileInfo& file) {
    const Format* format = FormatNamedBy(file);
    return !IsSvg(file) && !(format && format->rareReader);
}

/// A bitmap of the most pixels that the host takes, with room for its header and palette.
constexpr qint64 kLargestCommonFile = kMostPixels * 4 + (1 << 20);

/// The whole of a file that the host decodes itself, so that its decoding and its digest share one reading;
/// empty for any other file, or one that is larger than any picture that the host takes.
/// What a picture's file holds up to the size that it reported when it was looked at: a file of /proc
/// reports none, and may give gigabytes.
QByteArray ContentOf(const QFileInfo& file) {
    QFile content;
    return IsCommon(file) && file.isFile() && file.size() <= kLargestCommonFile &&
                   OpenRegular(content, file.filePath())
               ? content.read(file.size())
               : QByteArray();
}

/// `content` is the file's as `ContentOf` reads it.
Decoded Decode(const QFileInfo& file, const QByteArray& content, const QStringList& groups, int dpi) {
    if (!file.isFile())
        return {{}, file.exists() ? "it is not a file" : "it does not exist"};
    if (file.size() == 0)
        return {{}, "it is empty"};
    const Format* format = FormatNamedBy(file);
    Decoded decoded = IsSvg(file)                    ? DecodeSvg({file.filePath(), groups, dpi})
                      : format && format->rareReader ? DecodeRareFormat(file.filePath(), format->rareReader)
                      : file.size() > kLargestCommonFile ? Decoded{{}, kUnreasonableSize}
                      : content.isEmpty()                ? Decoded{{}, "it cannot be read"}
                                                         : DecodeCommonFormat(content);
    if (const Format* actual = decoded.image.isNull() ? FormatOfContent(file.filePath()) : nullptr;
        actual && actual != format)
        decoded.failure = std::string("its content is not what its extension says: it is in the ") +
                          actual->name + " format";
    // The two formats that Qt scales, paints and hands to OpenGL without converting.
    decoded.image.convertTo(decoded.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return decoded;
}

/// What was read from a file, and whether it may be given again while the file's stamp stays equal.
struct Kept {
    Decoded decoded;
    bool isSettled;
    /// While it is not, a digest of the file's content as it was when it was read.
    QByteArray content;
};

constexpr auto kDigest = QCryptographicHash::Sha1;

/// Of what the file holds up to the size that it reported when it was looked at, as `ContentOf` reads it.
QByteArray DigestOf(const QFileInfo& file) {
    constexpr qint64 kPiece = 1 << 20;
    QFile content;
    if (!OpenRegular(content, file.filePath()))
        return {};
    QCryptographicHash digest(kDigest);
    for (qint64 left = file.size(); left > 0;) {
        const QByteArray piece = content.read(std::min(left, kPiece));
        if (piece.isEmpty())
            break;
        digest.addData(piece);
        left -= piece.size();
    }
    return digest.result();
}

Decoded Read(const std::string& path, const VYRRasterization& how) {
    // What was read is kept under the file's whole stamp, not its size and modification time alone: copies
    // that keep times and disks that count whole seconds give a file other content under both, and a
    // link moved to another file gives it another file of the same size and time.
    static QCache<QString, Kept> cache(kCacheBytes);
    QFileInfo file(QString::fromStdString(path));
    QStringList groups;
    if (IsSvg(file))
        for (const VYRUnicodeString& group : how.groups)
            groups.append(QString::fromStdString(group));
    VYRFileStamp stamp(path);
    QString key, fileKey;
    const auto keyBy = [&] {
        fileKey = QString::fromStdString(stamp.Key()) + file.absoluteFilePath();
        key =
            IsSvg(file) ? fileKey + QChar::Null + QString::number(how.dpi) + ';' + groups.join(';') : fileKey;
    };
    keyBy();
    // A file that fails does so however it is drawn, and each try may take the longest wait: its failure
    // stands for the file, unless that very drawing was made before.
    // What was read while the stamp was too young to be trusted may be older than the file: a change within
    // the tick of the last one keeps the stamp, a later one does not. So it is given again unchecked until
    // a stamp taken now is settled, and then checked once against the content, for everyone who shows the
    // file: a change costs one reading of the file, and one more once the tick has passed, however many
    // pictures show it in between.
    std::string told;
    for (const QString& known : {key, fileKey})
        if (Kept* kept = cache.object(known)) {
            if (kept->isSettled || !stamp.IsSettled())
                return kept->decoded;
            if (kept->content == DigestOf(file)) {
                kept->isSettled = true;
                return kept->decoded;
            }
            told = kept->decoded.failure;
            break;
        }
    // A file whose check would cost more than what is left of the tick, a large one on a local disk, is read
    // once the tick is over instead, and then needs no check. A check reads a gigabyte in a second at best.
    constexpr std::chrono::nanoseconds kCheckPerByte(1);
    if (const auto left = stamp.SettlesIn(); left > left.zero() && left < file.size() * kCheckPerByte) {
        std::this_thread::sleep_for(left);
        stamp = VYRFileStamp(path);
        file.refresh();
        keyBy();
    }
    const QByteArray content = ContentOf(file);
    const QByteArray digest = stamp.IsSettled()   ? QByteArray()
                              : content.isEmpty() ? DigestOf(file)
                                                  : QCryptographicHash::hash(content, kDigest);
    const Decoded decoded = Decode(file, content, groups, how.dpi);
    if (decoded.image.isNull() && decoded.failure != told)
        kTrace.Warning("No image from %s: %s", path, decoded.failure);
    cache.insert(decoded.image.isNull() ? fileKey : key, new Kept{decoded, stamp.IsSettled(), digest},
                 std::max(decoded.image.sizeInBytes(), kLeastCost));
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
