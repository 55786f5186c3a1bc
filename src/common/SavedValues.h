#pragma once

#include "host/model/Materials.h"

// Groups of a material's values that both editors save when they open and write back, with
// notification, on Cancel.

class SavedLighting {
public:
    explicit SavedLighting(const VYRIPlasticMaterial& material);
    void WriteBack(VYRIPlasticMaterial& material) const;
    /// Whether the two hold the same bits.
    bool IsSameAs(const SavedLighting& other) const;

private:
    std::array<VYRColor, 4> m_colors;
    double m_ambient, m_diffuse, m_specular, m_roughness, m_refraction, m_transparency, m_reflectivity;
    int m_colorLinkState;
};

/// Repeat, flip, size, scale, translation and rotation of the texture. A size of 0 is not written back.
class SavedPlacement {
public:
    explicit SavedPlacement(const VYRIPlasticMaterial& material);
    void WriteBack(VYRIPlasticMaterial& material) const;

private:
    bool m_repeatU, m_repeatV, m_flipU, m_flipV;
    double m_size, m_scaleU, m_scaleV, m_translationU, m_translationV, m_rotation;
};

/// Each writes only when the material's image is another. An unresolved link reads as no image, and
/// would be lost if that were written back.
void RestoreTextureImage(VYRIPlasticMaterial& material, VYRIPLMDmtDocument* saved);
void RestoreReflectionImage(VYRIPlasticMaterial& material, VYRIPLMDmtDocument* saved);
