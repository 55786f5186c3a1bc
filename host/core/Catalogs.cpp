/*
 * Turns text files of keys and values into lookup tables, each read when its name is first asked
 * for and kept in a function's static map until the program ends. ReadValues parses messages,
 * resources and settings alike; Find puts the catalogs' cache in front of it, GetRepository that
 * of the settings. A failed read is remembered like a good one, so later calls do not try the disk
 * again. FileExists keeps its answers apart, so asking whether a catalog is there does not load
 * it.
 */
#include "host/core/Catalogs.h"

#include "host/core/System.h"
#include "host/core/Trace.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QString>

#include <charconv>

namespace {

using Values = std::map<VYRString, VYRUnicodeString, std::less<>>;

constexpr QENSysTrace kTrace("Catalogs");

// Decoding puts replacement characters in place of invalid bytes, so the text encoded again
// differs from what was read.
bool IsUtf8(const QByteArray& text) { return QString::fromUtf8(text).toUtf8() == text; }

/// The values of a file of the host's data, whose problems are said once, with what the host does
/// instead. A damaged line is left out and the others are read; nothing when the file cannot be read.
std::optional<Values> ReadValues(const std::string& file, std::string_view consequence) {
    const VYRUnicodeString path = VYRGetDataPath(file);
    const auto warn = [&](const std::string& problem) {
        VYRWarnOnce(path + " " + problem + ". " + std::string(consequence) + ".");
    };
    VYRString whyNot;
    const auto text = VYRReadTextFile(path, &whyNot);
    if (!text) {
        warn("cannot be read: " + whyNot);
        return std::nullopt;
    }
    if (text->find('\0') != std::string::npos) {
        warn("holds binary data, not text");
        // An empty table, unlike nullopt, still gives a settings repository that can be written
        // to.
        return Values();
    }
    Values values;
    std::vector<int> damaged;
    int number = 0;
    for (const QByteArray& line : QByteArray::fromStdString(*text).split('\n')) {
        ++number;
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals).trimmed();
        // This comes before the test for damage, since a blank line or a comment needs no equals
        // sign.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        // Only the first equals sign divides: "a = b = c" gives the key "a" and the value "b = c".
        // "a =" holds an empty value, "= b" is damaged, and of two lines with the same key the
        // later one wins.
        if (equals < 0 || key.isEmpty() || !IsUtf8(line))
            damaged.push_back(number);
        else
            values[key.toStdString()] = line.mid(equals + 1).trimmed().replace("\\n", "\n").toStdString();
    }
    if (!damaged.empty())
        VYRWarnOnce(
            path + " is damaged: line " + std::to_string(damaged.front()) +
            (damaged.size() > 1 ? " and " + std::to_string(damaged.size() - 1) + " more are" : " is") +
            " not of the form \"key = value\" in UTF-8. The other lines are read.");
    else if (values.empty())
        warn("holds no value");
    return values;
}

constexpr std::string_view kNoTexts = "Its texts are left empty";
constexpr std::string_view kNoResources = "Its values are left empty";

std::string FileOf(std::string_view catalog, const char* extension) {
    return std::string("catalogs/").append(catalog).append(extension);
}

// The pointer stays good after later calls, because the nodes of a map do not move and no entry is
// erased or changed once it is read.
const VYRUnicodeString* Find(std::string_view catalog, const char* extension, std::string_view key) {
    static std::map<std::string, Values> catalogs;
    const std::string file = FileOf(catalog, extension);
    const auto [entry, isNew] = catalogs.try_emplace(file);
    // A catalog's name may come from a material; it never leads out of the folder.
    if (isNew && catalog.find('/') == std::string_view::npos)
        entry->second = ReadValues(file, std::string_view(extension) == ".msg" ? kNoTexts : kNoResources)
                            .value_or(Values());
    const auto found = entry->second.find(key);
    return found == entry->second.end() ? nullptr : &found->second;
}

// The first answer holds for the whole run: a file that appears or goes afterwards is not noticed.
bool FileExists(std::string_view catalog, const char* extension) {
    static std::map<std::string, bool> known;
    const std::string file = FileOf(catalog, extension);
    const auto [entry, isNew] = known.try_emplace(file);
    if (isNew)
        entry->second = catalog.find('/') == std::string_view::npos &&
                        QFileInfo::exists(QString::fromStdString(VYRGetDataPath(file)));
    return entry->second;
}

} // namespace

VYRUnicodeString VYRMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const VYRListValVYRUnicodeString& parameters) {
    const VYRUnicodeString* pattern = Find(catalog, ".msg", key);
    if (!pattern) {
        kTrace.Warning("No message %s in catalog %s", key, catalog);
        return {};
    }
    VYRUnicodeString text;
    // The pattern is gone through once and parameters are not searched, so a "{1}" inside a
    // parameter stays as it is.
    for (std::size_t i = 0; i < pattern->size(); ++i) {
        const std::string_view rest = std::string_view(*pattern).substr(i);
        // A placeholder has a single digit: "{10}" has "0" where the brace must be, and is copied
        // as text. So is "{3}" when there are only two parameters.
        const int number = rest.size() >= 3 && rest[0] == '{' && rest[2] == '}' ? rest[1] - '0' : 0;
        if (number >= 1 && number <= parameters.Size()) {
            text += parameters[number];
            // Skips two of the three characters; the loop's own step takes the third.
            i += 2;
        } else {
            text += rest[0];
        }
    }
    return text;
}

bool VYRMsgCatalog::Exists(std::string_view catalog) { return FileExists(catalog, ".msg"); }

VYRString VYRRscCatalog::BuildResource(std::string_view catalog, std::string_view key) {
    const VYRString* value = Find(catalog, ".rsc", key);
    return value ? *value : VYRString();
}

bool VYRRscCatalog::Exists(std::string_view catalog) { return FileExists(catalog, ".rsc"); }

VYRSettingRepository* VYRSettingRepository::GetRepository(std::string_view name) {
    // A repository that cannot be read is remembered too, so that it is said once.
    static std::map<VYRString, std::optional<VYRSettingRepository>, std::less<>> repositories;
    const auto [entry, isNew] = repositories.try_emplace(VYRString(name));
    const std::string file = std::string("settings/").append(name).append(".settings");
    if (isNew)
        if (auto values = ReadValues(file, "The host's defaults hold in its place"))
            entry->second.emplace(VYRSettingRepository(VYRGetDataPath(file), std::move(*values)));
    // Callers that ask for the same name share one object, so what one of them writes the others
    // read.
    return entry->second ? &*entry->second : nullptr;
}

VYRStatus VYRSettingRepository::ReadSetting(std::string_view key, int& value) const {
    VYRUnicodeString text;
    // A missing key fails without a warning, unlike a value that is not a number.
    if (Failed(ReadSetting(key, text)))
        return kFailed;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: for "12px" the parse succeeds but stops at "p", which counts
    // as a failure. A number too large for an int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        VYRWarnOnce("The setting " + VYRString(key) + " of " + m_file + " is \"" + text +
                    "\", not a whole number. The host's default holds in its place.");
        return kFailed;
    }
    value = number;
    return kOk;
}

VYRStatus VYRSettingRepository::ReadSetting(std::string_view key, VYRUnicodeString& value) const {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return kFailed;
    // A key whose value is empty succeeds here, while the overload for numbers refuses it.
    value = found->second;
    return kOk;
}
