#pragma once

#include "common/DocumentRemoval.h"
#include "common/SavedValues.h"

/// Every value of a material that the edition panel can change, other than its shader's.
class BasicSnapshot {
public:
    explicit BasicSnapshot(const VYRIPlasticMaterial& material);
    void WriteBack(VYRIPlasticMaterial& material) const;

private:
    SavedLighting m_lighting;
    double m_reflectionWidth, m_reflectionHeight;
    VYRReflectionType m_reflectionType;
    VYRIPLMDmtDocument_var m_reflectionImage, m_textureImage;
    VYRMaterialType m_type;
    SavedPlacement m_placement;
    VYRMappingType m_mappingType = VYRMappingType::Planar;
    int m_adaptiveCoefficient = 0;
    double m_bump = 0;
    OpenEdition m_edition;
};
