/*
 * Builds the type combo's labels and finds the line of a material type.
 */
#include "classic/DefinitionLines.h"

#include "common/Shaders.h"
#include "common/Texts.h"

DefinitionLines::DefinitionLines(std::string_view catalog, bool offersProceduralAndCustom)
    : m_families([](const ShaderFamilies::Family& family) { return !IsMpm(family.name); }),
      m_labels(m_families.Labels(MessageOr(catalog, "GenericFamily", "Generic"),
                                 VYRMsgCatalog::BuildMessage(catalog, "DefaultShader"))) {
    if (!offersProceduralAndCustom)
        return;
    // The size before appending is the next line's number: after 6 labels, procedural is 6, the
    // separator 7 and custom 8.
    m_proceduralLine = m_labels.Size();
    m_labels.Append(VYRMsgCatalog::BuildMessage(catalog, "ProceduralMaterial"));
    m_labels.Append("---------------------------------");
    m_labels.Append(VYRMsgCatalog::BuildMessage(catalog, "CustomShader"));
}

int DefinitionLines::LineOfType(VYRMaterialType type) const {
    // Relies on the order of the enumerators: a type beyond Chessboard counts as custom.
    if (type <= VYRMaterialType::Textured)
        return DefaultLine();
    return type <= VYRMaterialType::Chessboard ? ProceduralLine() : CustomLine();
}
