#include "host/core/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>

namespace {

constexpr int kHostRelease = 1;
constexpr qint64 kLargestTextFile = 16 << 20;
constexpr const char* kTooLarge = "it is larger than 16 MB";

// The host draws on the thread that edits, so the lock is a count that the renderer looks at.
int g_renderLockDepth = 0;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QStringList FoldersOf(std::string_view searchPath) {
    static const QRegularExpression separator("[:;]");
    return Text(searchPath).split(separator, Qt::SkipEmptyParts);
}

/// What a file holds, read in pieces to the bound whatever size it reports: a file of /proc reports none
/// and may give gigabytes. Nothing when it holds more, or a read fails.
std::optional<QByteArray> ReadToBound(QFile& file, qint64 reportedSize) {
    // A piece of a multiple of 8 bytes, since some files of /proc refuse other reads; the first piece
    // takes a file that tells its size at once.
    constexpr qint64 kPiece = 64 << 10;
    QByteArray content;
    for (qint64 read = 0, piece = std::max(reportedSize + 1, kPiece);; piece = kPiece) {
        content.resize(content.size() + piece);
        read = file.read(content.data() + content.size() - piece, piece);
        content.resize(content.size() - piece + std::max<qint64>(read, 0));
        if (read < 0 || content.size() > kLargestTextFile)
            return std::nullopt;
        // A short read of a file that tells its size is its end, and spares a share a round trip.
        if (read == 0 || (reportedSize > 0 && read < piece))
            return content;
    }
}

/// The text in UTF-8 without a byte order mark, which would stand before the first word of every reader.
/// Some editors save UTF-16 or UTF-32 with their mark, and those are read too; nothing when they are
/// damaged. Text without a mark is given as it is.
std::optional<std::string> Decoded(const QByteArray& content) {
    const auto encoding = QStringDecoder::encodingForData(content);
    if (!encoding)
        return content.toStdString();
    if (*encoding == QStringConverter::Utf8)
        return content.sliced(3).toStdString();
    // The decoder passes over half a character at the end without an error.
    const qsizetype unit =
        *encoding == QStringConverter::Utf32LE || *encoding == QStringConverter::Utf32BE ? 4 : 2;
    QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(content);
    if (decoder.hasError() || content.size() % unit != 0)
        return std::nullopt;
    return text.toStdString();
}

} // namespace

std::optional<VYRString> VYRGetEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<VYRString>(value) : std::nullopt;
}

VYRUnicodeString VYRGetDataPath(std::string_view relativePath) {
    return VYRUnicodeString(VYR_DATA_DIRECTORY "/").append(relativePath);
}

std::optional<VYRUnicodeString> VYRFindPath(std::string_view fileName, std::string_view searchPath) {
    for (const QString& folder : FoldersOf(searchPath))
        if (const QFileInfo file(folder + '/' + Text(fileName)); file.isFile())
            return file.absoluteFilePath().toStdString();
    return std::nullopt;
}

VYRUnicodeString VYRGetPathNameFromEnv(const char* variable, std::string_view fileName) {
    return VYRFindPath(fileName, VYRGetEnv(variable).value_or("")).value_or(VYRUnicodeString(fileName));
}

std::optional<VYRUnicodeString> VYRGetRealPath(const VYRUnicodeString& path) {
    const QString given = path.starts_with("~/") ? QDir::homePath() + Text(path).mid(1) : Text(path);
    const QString real = QFileInfo(given).canonicalFilePath();
    return real.isEmpty() ? std::nullopt : std::optional(real.toStdString());
}

std::optional<std::string> VYRReadTextFile(const VYRUnicodeString& path, VYRString* whyNot) {
    QFile file(Text(path));
    const QFileInfo info(file);
    const char* problem = !info.exists()                   ? "it does not exist"
                          : info.isDir()                   ? "it is a folder"
                          : !info.isFile()                 ? "it is not a regular file"
                          : file.size() > kLargestTextFile ? kTooLarge
                                                           : nullptr;
    std::optional<QByteArray> content;
    if (!problem && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        content = ReadToBound(file, info.size());
    const std::optional<std::string> text = content ? Decoded(*content) : std::nullopt;
    if (text)
        return text;
    if (whyNot)
        *whyNot = problem                    ? VYRString(problem)
                  : !file.isOpen()           ? "it cannot be opened: " + file.errorString().toStdString()
                  : !content && file.error() ? "it cannot be read: " + file.errorString().toStdString()
                  : !content                 ? kTooLarge
                                             : "its UTF-16 or UTF-32 text is damaged";
    return std::nullopt;
}

void VYRWarnOnce(const std::string& text) {
    static std::mutex guard;
    static std::set<std::string> said;
    const std::scoped_lock lock(guard);
    if (said.insert(text).second)
        std::cerr << program_invocation_short_name << ": warning: " << text << std::endl;
}

void VYRCheckSearchPathFromEnv(const char* variable, std::string_view consequence) {
    const QStringList folders = FoldersOf(VYRGetEnv(variable).value_or(""));
    const auto exists = [](const QString& folder) { return QFileInfo(folder).isDir(); };
    if (folders.isEmpty() || std::ranges::any_of(folders, exists))
        return;
    VYRWarnOnce(std::string(variable) + " names only folders that do not exist (" +
                folders.join(", ").toStdString() + "). " + std::string(consequence) + ".");
}

std::optional<VYRUnicodeString> VYRLoadLibrary(const VYRUnicodeString& path) {
    QLibrary library(Text(path));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (library.load())
        return std::nullopt;
    return library.errorString().toStdString();
}

std::optional<VYRLevelInfo> VYRGetZEPLALevelInfo() { return VYRLevelInfo{kHostRelease}; }

VYRRdgRenderLock::VYRRdgRenderLock() { ++g_renderLockDepth; }
VYRRdgRenderLock::~VYRRdgRenderLock() { --g_renderLockDepth; }
bool VYRRdgRenderLock::IsHeld() { return g_renderLockDepth > 0; }

VYRRecord* VYRRecord::GetMain() {
    static VYRRecord record;
    return &record;
}

void VYRRecord::GetSoftwareRecordLevel(const VYRString& name, int& level) const {
    if (const auto found = m_levels.find(name); found != m_levels.end())
        level = found->second;
}
