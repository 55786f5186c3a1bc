#pragma once

#include "host/core/Catalogs.h"

/// The catalog's text, or `fallback` when that is empty.
inline VYRUnicodeString MessageOr(std::string_view catalog, std::string_view key, const char* fallback) {
    VYRUnicodeString text = VYRMsgCatalog::BuildMessage(catalog, key);
    return text.empty() ? fallback : text;
}

/// With the ASCII letters in lower case, whatever the locale.
inline VYRString LowerCase(VYRString text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
