/*
 * Copies a material's basic values when constructed and puts them back through `WriteBack`, so
 * that an edition can be undone. Both halves ask the material for the same optional interfaces, so
 * a value that it does not offer is neither read nor written. `WriteBack` leaves the snapshot as
 * it is, and one snapshot can be restored more than once.
 */
#include "immersive/BasicSnapshot.h"

BasicSnapshot::BasicSnapshot(const VYRIPlasticMaterial& material)
    : m_lighting(material), m_reflectionWidth(material.GetReflectionWidth()),
      m_reflectionHeight(material.GetReflectionHeight()), m_reflectionType(material.GetReflectionType()),
      m_reflectionImage(material.GetReflectionImage()), m_textureImage(material.GetTextureImage()),
      m_placement(material) {
    const auto attributes = VYRQuery<VYRISpecAttrAccess>(&material);
    const auto key = VYRKeySetRenderingProperties::GetKeyRenderingPropertiesFeatureTextureType();
    // An integer stored under the key wins over `GetMaterialType`, which answers when the material
    // has no attribute access or no value there.
    const auto type = attributes ? attributes->GetInteger(key) : std::nullopt;
    m_type = type ? static_cast<VYRMaterialType>(*type) : material.GetMaterialType();
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material)) {
        m_mappingType = rendering->GetMappingType();
        m_adaptiveCoefficient = rendering->GetAdaptiveCoefficient();
    }
    if (const auto relief = VYRQuery<VYRI3DTextureMaterial>(&material))
        m_bump = relief->GetBump();
}

void BasicSnapshot::WriteBack(VYRIPlasticMaterial& material) const {
    m_lighting.WriteBack(material);
    // Height comes before width here, unlike in the constructor; both are doubles, so swapped
    // arguments would still compile.
    material.SetReflectionHeightAndWidth(m_reflectionHeight, m_reflectionWidth, Notify::Yes);
    material.SetReflectionType(m_reflectionType, Notify::Yes);
    RestoreReflectionImage(material, m_reflectionImage);
    RestoreTextureImage(material, m_textureImage);
    material.SetMaterialType(m_type, Notify::Yes);
    m_placement.WriteBack(material);
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material)) {
        rendering->SetMappingType(m_mappingType);
        rendering->SetAdaptiveCoefficient(m_adaptiveCoefficient);
    }
    if (const auto relief = VYRQuery<VYRI3DTextureMaterial>(&material))
        relief->SetBump(m_bump, Notify::Yes);
}
