#include "host/core/System.h"

#include "host/core/OpenedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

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

/// Whether UTF-16 or UTF-32 holds only characters: the decoder puts a replacement character in the place
/// of a lone surrogate, or of a code point beyond U+10FFFF, without an error.
bool HoldsOnlyCharacters(const QByteArray& content, QStringConverter::Encoding encoding) {
    using enum QStringConverter::Encoding;
    const bool isBig = encoding == Utf16BE || encoding == Utf32BE;
    const qsizetype unit = encoding == Utf32LE || encoding == Utf32BE ? 4 : 2;
    const auto at = [&](qsizetype i) {
        std::uint32_t value = 0;
        for (qsizetype byte = 0; byte < unit; ++byte)
            value |= std::uint32_t(static_cast<unsigned char>(content[i * unit + byte]))
                     << (8 * (isBig ? unit - 1 - byte : byte));
        return value;
    };
    const auto isSurrogate = [](std::uint32_t value) { return value >= 0xD800 && value <= 0xDFFF; };
    const qsizetype count = content.size() / unit;
    for (qsizetype i = 0; i < count; ++i) {
        const std::uint32_t value = at(i);
        if (unit == 4 && (value > 0x10FFFF || isSurrogate(value)))
            return false;
        if (unit == 2 && isSurrogate(value)) {
            // A high surrogate, then a low one.
            if (value >= 0xDC00 || i + 1 == count || at(i + 1) < 0xDC00 || at(i + 1) > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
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
    if (content.size() % unit != 0 || !HoldsOnlyCharacters(content, *encoding))
        return std::nullopt;
    QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(content);
    if (decoder.hasError())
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

namespace {

std::optional<VYRUnicodeString> Search(std::string_view fileName, std::string_view searchPath) {
    for (const QString& folder : FoldersOf(searchPath))
        if (const QFileInfo file(folder + '/' + Text(fileName)); file.isFile())
            return file.absoluteFilePath().toStdString();
    return std::nullopt;
}

/// The files found, by name and search path.
class Searches {
public:
    std::optional<VYRUnicodeString> Find(std::string_view fileName, std::string_view searchPath) {
        const Key key(fileName, searchPath);
        std::unique_lock lock(m_guard);
        auto entry = m_found.find(key);
        std::optional<VYRUnicodeString> path;
        if (entry == m_found.end()) {
            // A name not asked for before: the picture that asks shows what it finds, so a share that
            // answers slowly is waited for longer, once.
            if (m_found.size() >= kMostKept)
                std::erase_if(m_found, [](const auto& kept) { return !kept.second.asked; });
            m_found.emplace(key, Found{});
            path = Refreshed(lock, key, kLongestFirstWait);
        } else if (!entry->second.path || Clock::now() - entry->second.searched >= kFreshness) {
            // A name that no folder held is searched again at each call, so that a file put anywhere is
            // given at once where the folders answer.
            path = Refreshed(lock, key, kLongestWait);
        } else {
            path = entry->second.path;
        }
        lock.unlock();
        // Only the file found is asked for, which whoever reads it asks for anyway.
        if (!path || QFileInfo(Text(*path)).isFile())
            return path;
        // It has gone: the path is searched again, and nothing is given while the searcher has not
        // answered, since a folder before it may not answer.
        lock.lock();
        if (m_found.contains(key))
            path = Refreshed(lock, key, kLongestWait);
        lock.unlock();
        return path && QFileInfo(Text(*path)).isFile() ? path : std::nullopt;
    }

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<std::string, std::string>;
    static constexpr auto kFreshness = std::chrono::seconds(1);
    /// How long a search of the searcher's is waited for. Local folders answer in microseconds, and the
    /// searcher wakes within a millisecond on a busy machine; a share that takes longer is not waited for.
    static constexpr auto kLongestWait = std::chrono::milliseconds(20);
    static constexpr auto kLongestFirstWait = std::chrono::milliseconds(500);
    static constexpr std::size_t kMostKept = 256;
    static constexpr auto kBriefly = std::chrono::microseconds(200);

    struct Found {
        /// Nothing when no folder holds the name.
        std::optional<VYRUnicodeString> path;
        Clock::time_point searched;
        /// When the searcher was asked to search again, while it has not answered.
        std::optional<Clock::time_point> asked;
    };

    /// What a search of the kept name gives now, made by the searcher and waited for at most `longest`,
    /// so that also the first picture after a rest gives what is there now. The wait is bounded from when
    /// the search was asked, or from when the searcher began the search that it is held up by: on a share
    /// that stops answering, the first caller waits once and every other one is given what was found
    /// before at once. Under the guard, which it leaves while it waits; the name must be kept.
    std::optional<VYRUnicodeString> Refreshed(std::unique_lock<std::mutex>& lock, const Key& key,
                                              Clock::duration longest) {
        Found& found = m_found.find(key)->second;
        if (!found.asked && !Ask(key)) {
            // Without a searcher the caller searches itself.
            const Clock::time_point searched = Clock::now();
            lock.unlock();
            auto path = Search(key.first, key.second);
            lock.lock();
            m_found.insert_or_assign(key, Found{path, searched});
            return path;
        }
        if (!found.asked)
            found.asked = Clock::now();
        auto path = found.path;
        const Clock::time_point asked = *found.asked;
        const auto isAnswered = [&] {
            // Another name may have pushed it out once answered; then its answer is not known here.
            const auto entry = m_found.find(key);
            if (entry != m_found.end())
                path = entry->second.path;
            return entry == m_found.end() || !entry->second.asked;
        };
        if (!AwaitBriefly(lock, isAnswered))
            m_isAnswered.wait_until(lock, std::min(asked, m_searchBegun.value_or(asked)) + longest,
                                    isAnswered);
        return path;
    }

    /// Whether the condition came true within some microseconds, looked at without sleeping: a picture asks
    /// for many names in turn, and waking a thread that sleeps costs tens of microseconds. Under the guard.
    template <class Condition>
    static bool AwaitBriefly(std::unique_lock<std::mutex>& lock, Condition condition) {
        for (const auto end = Clock::now() + kBriefly; !condition();) {
            if (Clock::now() >= end)
                return false;
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
        return true;
    }

    /// Has the search made again by the searcher, which is started on first use; false when it cannot be.
    /// Under the guard.
    bool Ask(const Key& key) {
        if (!m_isSearcherStarted)
            try {
                std::thread(&Searches::Serve, this).detach();
                m_isSearcherStarted = true;
            } catch (const std::system_error&) {
                return false;
            }
        m_asked.push_back(key);
        m_isAsked.notify_one();
        return true;
    }

    /// The searcher, one thread for good: a search that a share holds up delays the others, and holds up
    /// no picture longer than the wait for it.
    [[noreturn]] void Serve() {
        std::unique_lock lock(m_guard);
        for (;;) {
            AwaitBriefly(lock, [this] { return !m_asked.empty(); });
            m_isAsked.wait(lock, [this] { return !m_asked.empty(); });
            const Key key = std::move(m_asked.front());
            m_asked.pop_front();
            const Clock::time_point searched = Clock::now();
            m_searchBegun = searched;
            lock.unlock();
            auto path = Search(key.first, key.second);
            lock.lock();
            m_searchBegun.reset();
            m_found.insert_or_assign(key, Found{std::move(path), searched});
            m_isAnswered.notify_all();
        }
    }

    std::mutex m_guard;
    std::map<Key, Found> m_found;
    std::deque<Key> m_asked;
    std::condition_variable m_isAsked, m_isAnswered;
    /// When the searcher began the search that it is making, if it is making one.
    std::optional<Clock::time_point> m_searchBegun;
    bool m_isSearcherStarted = false;
};

} // namespace

std::optional<VYRUnicodeString> VYRFindPath(std::string_view fileName, std::string_view searchPath) {
    // Never destroyed, since its searcher lives as long as the program, and a search that a hung share
    // holds may end after the program's statics.
    static Searches& searches = *new Searches;
    return searches.Find(fileName, searchPath);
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
    VYRString problem;
    QFile file;
    std::optional<QByteArray> content;
    if (VYROpenRegularFile(file, Text(path), problem, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        content = file.size() > kLargestTextFile ? std::nullopt : ReadToBound(file, file.size());
        if (!content)
            problem = file.error() ? "it cannot be read: " + file.errorString().toStdString() : kTooLarge;
    }
    std::optional<std::string> text = content ? Decoded(*content) : std::nullopt;
    if (content && !text)
        problem = "its UTF-16 or UTF-32 text is damaged";
    if (!text && whyNot)
        *whyNot = problem;
    return text;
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
