#pragma once

#include "host/core/Types.h"

#include <memory>

/// An identifier that is unique across parts and runs of the application. Copies share its text, since
/// every mapped material of a part holds one and lists of them are copied whole.
class VYRUuid {
public:
    static VYRUuid Create();

    /// The identifier as text; never empty.
    const VYRString& UUID_to_chaine() const { return *m_text; }
    bool operator==(const VYRUuid& other) const { return *m_text == *other.m_text; }

private:
    explicit VYRUuid(VYRString text) : m_text(std::make_shared<const VYRString>(std::move(text))) {}
    std::shared_ptr<const VYRString> m_text;
};

using VYRUuidList = VYRList<VYRUuid>;
