#pragma once

#include "host/model/Shaders.h"

#include <functional>

/// The lines with which both editors' type combos begin, numbered from 0: the host's material shader
/// types, a separator, the basic material, and the complex material when the host has it.
class ShaderFamilies {
public:
    using Family = VYRRshShaderManager::ShaderType;

    /// Lists the host's types that have a name and that `isListed` accepts.
    explicit ShaderFamilies(const std::function<bool(const Family&)>& isListed);

    /// The text of every line. `generic` is the word in the separator.
    VYRListValVYRUnicodeString Labels(const VYRUnicodeString& generic, const VYRUnicodeString& basic) const;
    int SeparatorLine() const { return m_families.Size(); }
    int BasicLine() const { return SeparatorLine() + 1; }
    /// -1 for a type that is not listed.
    int LineOf(std::string_view identifier) const;
    /// Empty for a line that is no shader type's.
    VYRString IdentifierAt(int line) const;

private:
    int ComplexLine() const { return m_complex ? BasicLine() + 1 : -1; }

    VYRList<Family> m_families;
    std::optional<Family> m_complex;
};
