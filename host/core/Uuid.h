#pragma once

#include "host/core/Types.h"

/// An identifier that is unique across parts and runs of the application.
class VYRUuid {
public:
    static VYRUuid Create();

    /// The identifier as text; never empty.
    const VYRString& UUID_to_chaine() const { return m_text; }
    bool operator==(const VYRUuid&) const = default;

private:
    explicit VYRUuid(VYRString text) : m_text(std::move(text)) {}
    VYRString m_text;
};

using VYRUuidList = VYRList<VYRUuid>;
