#include "host/core/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>

#include <cstdlib>

namespace {

constexpr int kHostRelease = 1;
constexpr qint64 kLargestTextFile = 16 << 20;

// The host draws on the thread that edits, so the lock is a count that the renderer looks at.
int g_renderLockDepth = 0;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

std::optional<VYRString> VYRGetEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<VYRString>(value) : std::nullopt;
}

VYRUnicodeString VYRGetDataPath(std::string_view relativePath) {
    return VYRUnicodeString(VYR_DATA_DIRECTORY "/").append(relativePath);
}

std::optional<VYRUnicodeString> VYRFindPath(std::string_view fileName, std::string_view searchPath) {
    static const QRegularExpression separator("[:;]");
    for (const QString& folder : Text(searchPath).split(separator, Qt::SkipEmptyParts))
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

std::optional<std::string> VYRReadTextFile(const VYRUnicodeString& path) {
    QFile file(Text(path));
    if (!QFileInfo(file).isFile() || file.size() > kLargestTextFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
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
