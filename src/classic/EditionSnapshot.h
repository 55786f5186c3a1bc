#pragma once

#include "classic/ProceduralValues.h"
#include "classic/SavedShaderFile.h"
#include "common/DocumentRemoval.h"
#include "common/SavedValues.h"

/// What the classic editor saves when an edition begins. Its frames save and give back most values
/// themselves, but only those of the frame that shows at the end, as it found them; a change of
/// definition or of procedural type alters more.
///
/// Each view of the material that is absent at the save is neither saved nor written back.
class EditionSnapshot {
public:
    explicit EditionSnapshot(const VYRIPlasticMaterial& material);

    /// The lighting, the reflection and the mapping type, with notification, in the order in which the
    /// views expect them. A material that holds them all as saved is not written.
    void WriteBackLighting(VYRIPlasticMaterial& material) const;
    /// Then the type, the texture image, the texture scales, the adaptive coefficient, the procedural
    /// values and the shader file with its parameters, each only where it differs.
    void WriteBackDefinition(VYRIPlasticMaterial& material) const;

private:
    SavedLighting m_lighting;
    VYRReflectionType m_reflectionType;
    double m_reflectionWidth, m_reflectionHeight;
    VYRIPLMDmtDocument_var m_reflectionImage;
    std::optional<VYRMappingType> m_mappingType;

    VYRMaterialType m_type;
    VYRIPLMDmtDocument_var m_textureImage;
    double m_scaleU, m_scaleV;
    std::optional<int> m_adaptiveCoefficient;
    /// A procedural frame made again after a change of definition saves the values that it finds then.
    std::optional<ProceduralRecord> m_procedural;
    SavedShaderFile m_shaderFile;
    OpenEdition m_edition;
};
