#include "classic/RenderingProceduralMaterialFrame.h"

#include "common/Arithmetic.h"
#include "common/Materials.h"

void VYRRmaRenderingProceduralMaterialFrame::WriteTexture(
    const std::function<void(VYRI3DTextureMaterial&)>& write, bool refresh) {
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture)
        return;
    write(*texture);
    if (refresh)
        UpdateVisu();
}

double VYRRmaRenderingProceduralMaterialFrame::NoiseValue(NoiseSlider slider) const {
    const VYRRbaScalarSlider* widget = m_noiseSliders[static_cast<int>(slider)];
    return widget ? widget->GetValue() : 0;
}

double VYRRmaRenderingProceduralMaterialFrame::PatternValue(PatternSpinner spinner) const {
    return ToSingle(m_patternSpinners[static_cast<int>(spinner)]->GetValue());
}

VYRMathVector VYRRmaRenderingProceduralMaterialFrame::ValueOf(const std::array<VYRDlgSpinner*, 3>& spinners) {
    return {ToSingle(spinners[0]->GetValue()), ToSingle(spinners[1]->GetValue()),
            ToSingle(spinners[2]->GetValue())};
}

void VYRRmaRenderingProceduralMaterialFrame::AmplitudeModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetAmplitude(ToSingle(NoiseValue(NoiseSlider::Amplitude)), Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::OctaveModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetOctave(Saturated(NoiseValue(NoiseSlider::Octave)), Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::LacunarityModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetLacunarity(ToSingle(NoiseValue(NoiseSlider::Lacunarity)), Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::GainModifyNotificationCB() {
    WriteTexture(
        [&](VYRI3DTextureMaterial& t) { t.SetGain(ToSingle(NoiseValue(NoiseSlider::Gain)), Notify::Yes); });
}

void VYRRmaRenderingProceduralMaterialFrame::FilterWidthModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetFilterWidth(StoredFilterWidth(NoiseValue(NoiseSlider::FilterWidth)), Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::BumpModifyNotificationCB() {
    // The bump changes no mapping, so the manipulators stay as they are.
    WriteTexture(
        [&](VYRI3DTextureMaterial& t) { t.SetBump(ToSingle(m_bumpSlider->GetValue()), Notify::Yes); }, false);
}

void VYRRmaRenderingProceduralMaterialFrame::TileModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetTile({PatternValue(PatternSpinner::TileWidth), PatternValue(PatternSpinner::TileHeight)},
                  Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::MortarModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetMortar({PatternValue(PatternSpinner::MortarWidth), PatternValue(PatternSpinner::MortarHeight)},
                    Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::DecalModifyNotificationCB() {
    WriteTexture(
        [&](VYRI3DTextureMaterial& t) { t.SetDecal(PatternValue(PatternSpinner::Decal), Notify::Yes); });
}

void VYRRmaRenderingProceduralMaterialFrame::ScalingModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        const VYRMathVector shown = ValueOf(m_scaling);
        t.SetScaling({shown.x * kScalingPercent, shown.y * kScalingPercent, shown.z * kScalingPercent},
                     Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::RotationModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) { t.SetRotation(ValueOf(m_rotation), Notify::Yes); });
}

void VYRRmaRenderingProceduralMaterialFrame::TranslationModifyNotificationCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) { t.SetTranslation(ValueOf(m_translation), Notify::Yes); });
}

void VYRRmaRenderingProceduralMaterialFrame::TurbulenceModifyCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetTurbulence(m_turbulenceCheck && m_turbulenceCheck->GetState() == kDlgChecked, Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::TextureTypeModifiedCB() {
    if (!m_material)
        return;
    m_selectedLine = m_typeCombo->GetSelect();
    const auto line = std::ranges::find(m_comboLines, m_selectedLine);
    if (m_selectedLine < 0 || line == m_comboLines.end())
        return;
    const VYRMaterialType type = kProceduralTypeLines[line - m_comboLines.begin()].type;
    if (type == m_material->GetMaterialType())
        return;

    // The pattern keeps its aspect and starts again from the scale of 1.
    const double ratio = ScaleRatioOf(*m_material);
    m_material->SetScaleV(kPercent, Notify::Yes);
    kAxisU.WriteScale(*m_material, ratio * kPercent);
    m_material->SetMaterialType(type, Notify::Yes);

    UpdateTextureDialog(type);
    // The new widgets show what the material holds now, the user's changes of the other types included.
    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material))
        ShowValues(ProceduralRecord::Of(*texture));
}

void VYRRmaRenderingProceduralMaterialFrame::MappingTypeModifiedCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->WriteType(*rendering);
}

void VYRRmaRenderingProceduralMaterialFrame::AdaptiveSliderCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->WriteDensity(*rendering);
}

void VYRRmaRenderingProceduralMaterialFrame::ColorChooserEventModifiedCB(
    const VYRNotification& notification) {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        const auto* event = dynamic_cast<const VYRRbaColorRampNotification*>(&notification);
        if (!event || !m_ramp)
            return;
        const int cursor = event->GetCursorIndex();
        if (cursor < 0 || cursor >= VYRI3DTextureMaterial::kCursorCount)
            return;
        switch (event->GetEventName()) {
        case VYRRbaColorRampNotification::ColorChanged: {
            const Text3DRGB color = m_ramp->GetCursorColor(cursor);
            t.SetCursorColor(cursor, {color.r, color.g, color.b}, Notify::Yes);
            break;
        }
        case VYRRbaColorRampNotification::CursorMoved:
            t.SetCursorCoefficient(cursor, m_ramp->GetCursorCoef(cursor), Notify::Yes);
            break;
        default: break;
        }
    });
}

void VYRRmaRenderingProceduralMaterialFrame::CancelDialog() {
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture || !m_saved || !m_saved->WriteBack(*texture))
        return;
    // Written silently, the values are shown once for all.
    VYRBaseUnknown* object = m_material->GetImpl();
    DispatchOn(object, VYRModifyAttribut(object));
}
