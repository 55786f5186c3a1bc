#include "host/core/Catalogs.h"

#include "host/core/System.h"
#include "host/core/Trace.h"

#include <QByteArrayList>

#include <charconv>

namespace {

using Values = std::map<VYRString, VYRUnicodeString, std::less<>>;

constexpr QENSysTrace kTrace("Catalogs");

std::optional<Values> ReadValues(const std::string& file) {
    const auto text = VYRReadTextFile(VYRGetDataPath(file));
    if (!text)
        return std::nullopt;
    Values values;
    for (const QByteArray& line : QByteArray::fromStdString(*text).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#'))
            values[line.left(equals).trimmed().toStdString()] =
                line.mid(equals + 1).trimmed().replace("\\n", "\n").toStdString();
    }
    return values;
}

const VYRUnicodeString* Find(std::string_view catalog, const char* extension, std::string_view key) {
    static std::map<std::string, Values> catalogs;
    const std::string file = std::string("catalogs/").append(catalog).append(extension);
    const auto [entry, isNew] = catalogs.try_emplace(file);
    // A catalog's name may come from a material; it never leads out of the folder.
    if (isNew && catalog.find('/') == std::string_view::npos)
        entry->second = ReadValues(file).value_or(Values());
    const auto found = entry->second.find(key);
    return found == entry->second.end() ? nullptr : &found->second;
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
    for (std::size_t i = 0; i < pattern->size(); ++i) {
        const std::string_view rest = std::string_view(*pattern).substr(i);
        const int number = rest.size() >= 3 && rest[0] == '{' && rest[2] == '}' ? rest[1] - '0' : 0;
        if (number >= 1 && number <= parameters.Size()) {
            text += parameters[number];
            i += 2;
        } else {
            text += rest[0];
        }
    }
    return text;
}

VYRString VYRRscCatalog::BuildResource(std::string_view catalog, std::string_view key) {
    const VYRString* value = Find(catalog, ".rsc", key);
    return value ? *value : VYRString();
}

VYRSettingRepository* VYRSettingRepository::GetRepository(std::string_view name) {
    static std::map<VYRString, VYRSettingRepository, std::less<>> repositories;
    if (const auto found = repositories.find(name); found != repositories.end())
        return &found->second;
    auto values = ReadValues(std::string("settings/").append(name).append(".settings"));
    if (!values)
        return nullptr;
    VYRSettingRepository& repository = repositories[VYRString(name)];
    repository.m_values = std::move(*values);
    return &repository;
}

VYRStatus VYRSettingRepository::ReadSetting(std::string_view key, int& value) const {
    VYRUnicodeString text;
    ReadSetting(key, text);
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() ? kOk : kFailed;
}

VYRStatus VYRSettingRepository::ReadSetting(std::string_view key, VYRUnicodeString& value) const {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return kFailed;
    value = found->second;
    return kOk;
}
