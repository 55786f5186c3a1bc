/*
 * Copies a material's values on construction and writes them back in two halves, lighting and
 * definition. A cancelled edition calls both, lighting first; a reset calls the lighting half
 * alone, which is why the type and the shader file survive it. Values of optional interfaces are
 * written only if the interface was there at the save and is there again at the write.
 */
#include "classic/EditionSnapshot.h"

#include "classic/Restore.h"
#include "common/Materials.h"

EditionSnapshot::EditionSnapshot(const VYRIPlasticMaterial& material)
    : m_lighting(material), m_reflectionType(material.GetReflectionType()),
      m_reflectionWidth(material.GetReflectionWidth()), m_reflectionHeight(material.GetReflectionHeight()),
      m_reflectionImage(material.GetReflectionImage()), m_type(material.GetMaterialType()),
      m_textureImage(material.GetTextureImage()), m_scaleU(material.GetScaleU()),
      m_scaleV(material.GetScaleV()), m_shaderFile(&material) {
    // Without this interface both optionals stay empty, which the write-back reads as not saved,
    // never as zero.
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material)) {
        m_mappingType = rendering->GetMappingType();
        m_adaptiveCoefficient = rendering->GetAdaptiveCoefficient();
    }
    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(&material))
        m_procedural = ProceduralRecord::Of(*texture);
}

void EditionSnapshot::WriteBackLighting(VYRIPlasticMaterial& material) const {
    // The current lighting is saved afresh and compared as a whole, so a single differing value is
    // enough to call for the write-back.
    if (!SavedLighting(material).IsSameAs(m_lighting))
        m_lighting.WriteBack(material);
    using M = VYRIPlasticMaterial;
    Restore(material, &M::GetReflectionType, &M::SetReflectionType, m_reflectionType, Notify::Yes);
    Restore(material, &M::GetReflectionWidth, &M::SetReflectionWidth, m_reflectionWidth, Notify::Yes);
    Restore(material, &M::GetReflectionHeight, &M::SetReflectionHeight, m_reflectionHeight, Notify::Yes);
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material);
        rendering && m_mappingType && rendering->GetMappingType() != *m_mappingType)
        rendering->SetMappingType(*m_mappingType);
    RestoreReflectionImage(material, m_reflectionImage);
}

void EditionSnapshot::WriteBackDefinition(VYRIPlasticMaterial& material) const {
    // The parameters of a car-paint material are those of its effect: its type goes back before them.
    using M = VYRIPlasticMaterial;
    Restore(material, &M::GetMaterialType, &M::SetMaterialType, m_type, Notify::Yes);
    RestoreTextureImage(material, m_textureImage);
    Restore(material, &M::GetScaleU, &M::SetScaleU, m_scaleU, Notify::Yes);
    Restore(material, &M::GetScaleV, &M::SetScaleV, m_scaleV, Notify::Yes);
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material);
    // The tests are ordered: the interface and the saved value must both exist before the
    // comparison uses them.
    if (rendering && m_adaptiveCoefficient && rendering->GetAdaptiveCoefficient() != *m_adaptiveCoefficient)
        rendering->SetAdaptiveCoefficient(*m_adaptiveCoefficient);
    // WriteBack is the last condition, so it runs only with the interface present and a record
    // saved, and its result decides whether the single notification below is sent.
    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(&material);
        texture && m_procedural && m_procedural->WriteBack(*texture)) {
        // Written silently, the values are shown once for all.
        VYRBaseUnknown* object = material.GetImpl();
        DispatchOn(object, VYRModifyAttribut(object));
    }
    m_shaderFile.WriteBack(material);
}
