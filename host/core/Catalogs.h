#pragma once

#include "host/core/Types.h"

#include <map>
#include <string_view>

// Catalogs and settings are text files of `key = value` lines under data/. A line that begins with "#"
// is a comment, and "\n" in a value breaks the line. A file that is missing or damaged is said once on
// the standard error, and what can be read of it is used.

/// The texts that users read, from data/catalogs/<catalog>.msg.
class VYRMsgCatalog {
public:
    /// The text with "{1}", "{2}", ... replaced by the parameters; empty when catalog or key is missing.
    static VYRUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const VYRListValVYRUnicodeString& parameters = {});
    /// Whether the catalog's file is there. A search through several catalogs asks first, since to it a
    /// missing one is no fault.
    static bool Exists(std::string_view catalog);
};

/// Values that are not translated, from data/catalogs/<catalog>.rsc.
class VYRRscCatalog {
public:
    /// Empty when catalog or key is missing.
    static VYRString BuildResource(std::string_view catalog, std::string_view key);
    /// As for messages.
    static bool Exists(std::string_view catalog);
};

/// The user's preferences, which start as data/settings/<repository>.settings has them.
class VYRSettingRepository {
public:
    /// Null when there is no such repository.
    static VYRSettingRepository* GetRepository(std::string_view name);

    /// Each leaves `value` as it is, and fails, when the key holds nothing of that type; a value that is
    /// not of the type is said once.
    VYRStatus ReadSetting(std::string_view key, int& value) const;
    VYRStatus ReadSetting(std::string_view key, VYRUnicodeString& value) const;
    /// Holds until the application ends.
    void WriteSetting(const VYRString& key, VYRUnicodeString value) { m_values[key] = std::move(value); }

private:
    VYRSettingRepository(VYRUnicodeString file, std::map<VYRString, VYRUnicodeString, std::less<>> values)
        : m_file(std::move(file)), m_values(std::move(values)) {}

    VYRUnicodeString m_file;
    std::map<VYRString, VYRUnicodeString, std::less<>> m_values;
};
