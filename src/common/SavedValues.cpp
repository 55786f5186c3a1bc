/*
 * Takes a copy of a material's lighting and placement values on construction and writes it back on
 * request. Nothing ties a copy to the material it was read from: WriteBack takes its target as an
 * argument and leaves the copy unchanged, so it can be repeated. The two image functions stand
 * apart, because an image is written only when it differs.
 */
#include "common/SavedValues.h"

#include "common/ColorLinks.h"
#include "common/SameBits.h"

SavedLighting::SavedLighting(const VYRIPlasticMaterial& material)
    : m_ambient(material.GetAmbientCoefficient()), m_diffuse(material.GetDiffuseCoefficient()),
      m_specular(material.GetSpecularCoefficient()), m_roughness(material.GetRoughness()),
      m_refraction(material.GetRefractionIndex()), m_transparency(material.GetTransparencyCoefficient()),
      m_reflectivity(material.GetReflectivityCoefficient()), m_colorLinkState(material.GetColorLinkState()) {
    // The role's number is the index, here and in WriteBack; m_colors has one place for each of
    // the four roles.
    for (const ColorRole role : kColorRoles)
        m_colors[static_cast<int>(role)] = GetColor(material, role);
}

// Compares bits rather than numbers: 0 and -0 count as different, and a NaN equals a NaN with the
// same bits. The link state is an integer, for which == is the same test.
bool SavedLighting::IsSameAs(const SavedLighting& other) const {
    const auto sameColors = [](const VYRColor& a, const VYRColor& b) { return SameBits(a, b); };
    return std::ranges::equal(m_colors, other.m_colors, sameColors) && SameBits(m_ambient, other.m_ambient) &&
           SameBits(m_diffuse, other.m_diffuse) && SameBits(m_specular, other.m_specular) &&
           SameBits(m_roughness, other.m_roughness) && SameBits(m_refraction, other.m_refraction) &&
           SameBits(m_transparency, other.m_transparency) && SameBits(m_reflectivity, other.m_reflectivity) &&
           m_colorLinkState == other.m_colorLinkState;
}

// Writes every value, changed or not. Each colour gets its own saved value directly, without going
// through the link rule, so colours that differed under a link come back as they were.
void SavedLighting::WriteBack(VYRIPlasticMaterial& material) const {
    for (const ColorRole role : kColorRoles)
        SetColor(material, role, m_colors[static_cast<int>(role)]);
    material.SetAmbientCoefficient(m_ambient, Notify::Yes);
    material.SetDiffuseCoefficient(m_diffuse, Notify::Yes);
    material.SetSpecularCoefficient(m_specular, Notify::Yes);
    material.SetRoughness(m_roughness, Notify::Yes);
    material.SetRefractionIndex(m_refraction, Notify::Yes);
    // This setter takes no Notify argument, unlike those around it. The two notifying writes after
    // it come when the state is already restored.
    material.SetColorLinkState(m_colorLinkState);
    material.SetTransparencyCoefficient(m_transparency, Notify::Yes);
    material.SetReflectivityCoefficient(m_reflectivity, Notify::Yes);
}

// The texture size is optional in the host. A missing one is kept as 0, which WriteBack takes as
// nothing to restore.
SavedPlacement::SavedPlacement(const VYRIPlasticMaterial& material)
    : m_repeatU(material.GetRepeatU()), m_repeatV(material.GetRepeatV()), m_flipU(material.GetFlipU()),
      m_flipV(material.GetFlipV()), m_size(material.GetTextureSize().value_or(0)),
      m_scaleU(material.GetScaleU()), m_scaleV(material.GetScaleV()),
      m_translationU(material.GetTranslationU()), m_translationV(material.GetTranslationV()),
      m_rotation(material.GetRotation()) {}

void SavedPlacement::WriteBack(VYRIPlasticMaterial& material) const {
    material.SetRepeatU(m_repeatU, Notify::Yes);
    material.SetRepeatV(m_repeatV, Notify::Yes);
    material.SetFlipU(m_flipU, Notify::Yes);
    material.SetFlipV(m_flipV, Notify::Yes);
    // A saved size of 25 is written back, while a missing one, held as 0, is skipped. In that case
    // a size set since then stays in the material.
    if (m_size > 0)
        material.SetTextureSize(m_size, Notify::Yes);
    material.SetScaleU(m_scaleU, Notify::Yes);
    material.SetScaleV(m_scaleV, Notify::Yes);
    material.SetTranslationU(m_translationU, Notify::Yes);
    material.SetTranslationV(m_translationV, Notify::Yes);
    material.SetRotation(m_rotation, Notify::Yes);
}

void RestoreTextureImage(VYRIPlasticMaterial& material, VYRIPLMDmtDocument* saved) {
    // If no image was saved and the material still reads as having none, both sides are null and
    // nothing is written. If image B was put in since, it differs from null and the null is
    // written, which takes B out.
    if (!VYRIsSame(material.GetTextureImage(), saved))
        material.SetTextureImage(saved);
}

void RestoreReflectionImage(VYRIPlasticMaterial& material, VYRIPLMDmtDocument* saved) {
    if (!VYRIsSame(material.GetReflectionImage(), saved))
        material.SetReflectionImage(saved);
}
