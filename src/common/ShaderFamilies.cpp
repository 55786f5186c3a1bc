/*
 * Builds the type lines of a combo and translates between a line and a shader identifier. The
 * constructor fixes the list: it takes the host's accepted types, then moves the complex material
 * out of them to a place of its own at the end. Labels, LineOf and IdentifierAt all depend on that
 * layout and must change together.
 */
#include "common/ShaderFamilies.h"

#include "common/Shaders.h"
#include "common/Texts.h"

ShaderFamilies::ShaderFamilies(const std::function<bool(const Family&)>& isListed) {
    for (const Family& family :
         VYRRshShaderManager::GetManager()->ListShaderTypes(VYRShaderKind::Material, kColorType))
        if (!family.name.empty() && isListed(family))
            m_families.Append(family);

    const VYRUnicodeString complexLabel = MessageOr(kComplexShader, "Label", "Complex Material");
    // Looks for the label, not the identifier. Going backwards takes the last match, and the
    // condition on m_complex ends the loop after the removal.
    for (int position = m_families.Size(); position >= 1 && !m_complex; --position)
        if (m_families[position].name == complexLabel) {
            m_complex = m_families[position];
            m_families.RemovePosition(position);
        }
}

VYRListValVYRUnicodeString ShaderFamilies::Labels(const VYRUnicodeString& generic,
                                                  const VYRUnicodeString& basic) const {
    VYRListValVYRUnicodeString labels;
    for (const Family& family : m_families)
        labels.Append(family.name);
    labels.Append("----------- " + generic + " -----------");
    labels.Append(basic);
    if (m_complex)
        labels.Append(m_complex->name);
    return labels;
}

int ShaderFamilies::LineOf(std::string_view identifier) const {
    if (identifier == kComplexShader)
        return ComplexLine();
    for (int line = 0; line < SeparatorLine(); ++line)
        if (IdentifierAt(line) == identifier)
            return line;
    return -1;
}

VYRString ShaderFamilies::IdentifierAt(int line) const {
    // Lines count from 0 and the list from 1, hence the shift by one.
    if (line >= 0 && line < SeparatorLine())
        return m_families[line + 1].identifier;
    return m_complex && line == ComplexLine() ? m_complex->identifier : VYRString();
}
