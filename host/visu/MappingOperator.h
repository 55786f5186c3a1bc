#pragma once

#include "host/core/Math.h"
#include "host/core/Object.h"

enum class VYRMappingType {
    Planar = 0,
    Spherical = 1,
    FiniteCylindrical = 2,
    Cubical = 3,
    AutomaticAdaptive = 4,
    ManualAdaptive = 5,
    UV = 6,
    InfiniteCylindrical = 8,
};

/// How a texture is laid on geometry.
struct VYRMapping {
    VYRMappingType type = VYRMappingType::Planar;
    /// The extent of one tile, in half turns around a sphere of the mapping's size.
    float scaleS = 1, scaleT = 1;
    /// In tiles, and in radians.
    float translationS = 0, translationT = 0, rotation = 0;
    bool flipS = false, flipT = false;
    /// The radius of that sphere in the model's units, and where the mapping stands.
    float size = 100;
    VYRMathTransformation matrix;
    bool operator==(const VYRMapping&) const = default;
};

class VYRRmaMappingOperator : public VYRBaseUnknown {
    VYR_CLASS(VYRRmaMappingOperator, VYRBaseUnknown)
    explicit VYRRmaMappingOperator(VYRMappingType type) : m_mapping{type} {}
    const VYRMapping& GetMapping() const { return m_mapping; }

    void SetType(VYRMappingType type) { m_mapping.type = type; }
    void SetScaleS(float scale) { m_mapping.scaleS = scale; }
    void SetScaleT(float scale) { m_mapping.scaleT = scale; }
    void SetTranslationS(float translation) { m_mapping.translationS = translation; }
    void SetTranslationT(float translation) { m_mapping.translationT = translation; }
    void SetRotation(float rotation) { m_mapping.rotation = rotation; }
    void SetFlipS(bool flipped) { m_mapping.flipS = flipped; }
    void SetFlipT(bool flipped) { m_mapping.flipT = flipped; }
    void SetSize(float size) { m_mapping.size = size; }
    void SetMatrix(const VYRMathTransformation& matrix) { m_mapping.matrix = matrix; }

private:
    VYRMapping m_mapping;
};
