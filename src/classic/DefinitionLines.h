#pragma once

#include "common/ShaderFamilies.h"
#include "host/model/Materials.h"

/// The lines of the definition frame's type combo, numbered from 0: the host's material families, a
/// separator, the basic material and the complex material when the host has it; then, when they are
/// offered, the procedural material, a second separator and the custom shader.
class DefinitionLines {
public:
    /// Families whose label begins with "MPM" are not listed. Texts come from `catalog`.
    DefinitionLines(std::string_view catalog, bool offersProceduralAndCustom);

    const VYRListValVYRUnicodeString& Labels() const { return m_labels; }
    int DefaultLine() const { return m_families.BasicLine(); }
    /// -1 when not offered.
    int ProceduralLine() const { return m_proceduralLine; }
    int CustomLine() const { return m_proceduralLine < 0 ? -1 : m_proceduralLine + 2; }
    bool IsSeparator(int line) const {
        return line == m_families.SeparatorLine() || (m_proceduralLine >= 0 && line == m_proceduralLine + 1);
    }

    /// The line of a family's shader; -1 for a shader that is not listed.
    int LineOfShader(std::string_view identifier) const { return m_families.LineOf(identifier); }
    /// The line of a material without shader; -1 for a type whose line is not offered.
    int LineOfType(VYRMaterialType type) const;
    /// Empty for a line that is no family's.
    VYRString IdentifierAt(int line) const { return m_families.IdentifierAt(line); }

private:
    ShaderFamilies m_families;
    VYRListValVYRUnicodeString m_labels;
    int m_proceduralLine = -1;
};
