/*
 * Carries what the user does in the widgets of the frame into the material. Most callbacks go
 * through WriteTexture, which asks the material for its 3D texture interface, passes it to a small
 * lambda and then redraws the manipulators if asked to. Spinners that share a callback go first
 * through WriteGroupMember or WriteExtentMember, which tell from the sender which component to
 * change. A change of texture type rewrites the scales, rebuilds the widgets of the type and fills
 * them from the material, and CancelDialog puts the saved record back.
 */
#include "classic/RenderingProceduralMaterialFrame.h"

#include "classic/MappingBox.h"
#include "classic/ProceduralTypes.h"
#include "classic/ProceduralValues.h"

#include "common/Arithmetic.h"
#include "common/Materials.h"

// When the query gives nothing, neither the write nor the redraw happens, so the lambdas can use
// their reference without a test. The function is called before this returns, which is why callers
// may capture their locals by reference.
void VYRRmaRenderingProceduralMaterialFrame::WriteTexture(
    const std::function<void(VYRI3DTextureMaterial&)>& write, bool refresh) {
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture)
        return;
    write(*texture);
    if (refresh)
        UpdateVisu();
}

// A slider that the present type does not have is null, since UpdateTextureDialog clears the
// array, and reads as 0.
double VYRRmaRenderingProceduralMaterialFrame::NoiseValue(NoiseSlider slider) const {
    const VYRRbaScalarSlider* widget = m_noiseSliders[static_cast<int>(slider)];
    return widget ? widget->GetValue() : 0;
}

// Changes one axis and keeps the other two as the material holds them: the whole vector is read,
// one component replaced and the whole written back. A notification from spinners[1], for
// instance, replaces y. The factor is applied after the value is narrowed to single precision.
void VYRRmaRenderingProceduralMaterialFrame::WriteGroupMember(
    const std::array<VYRDlgSpinner*, 3>& spinners, const VYRNotification& notification,
    VYRMathVector (VYRI3DTextureMaterial::*get)() const,
    void (VYRI3DTextureMaterial::*set)(VYRMathVector, Notify), double factor) {
    const auto sender = std::ranges::find(spinners, notification.GetSender());
    if (sender == spinners.end())
        return;
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        VYRMathVector value = (t.*get)();
        // This order must match that of the spinners in the array, because the sender's position
        // picks the axis.
        double* const axes[] = {&value.x, &value.y, &value.z};
        *axes[sender - spinners.begin()] = ToSingle((*sender)->GetValue()) * factor;
        (t.*set)(value, Notify::Yes);
    });
}

// The height spinner is taken from the slot right after the width, so the two enumerators of a
// pair must stay adjacent. Only the side that sent the notification is read from its widget; the
// other keeps the material's value.
void VYRRmaRenderingProceduralMaterialFrame::WriteExtentMember(
    PatternSpinner width, const VYRNotification& notification,
    VYRExtent (VYRI3DTextureMaterial::*get)() const, void (VYRI3DTextureMaterial::*set)(VYRExtent, Notify)) {
    VYRDlgSpinner* const widthSpinner = m_patternSpinners[static_cast<int>(width)];
    VYRDlgSpinner* const heightSpinner = m_patternSpinners[static_cast<int>(width) + 1];
    const VYRBaseUnknown* sender = notification.GetSender();
    // The null test is needed because both spinners are null while the type has none; a null
    // sender would then match and be dereferenced.
    if (!sender || (sender != widthSpinner && sender != heightSpinner))
        return;
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        VYRExtent value = (t.*get)();
        if (sender == widthSpinner)
            value.width = ToSingle(widthSpinner->GetValue());
        else
            value.height = ToSingle(heightSpinner->GetValue());
        (t.*set)(value, Notify::Yes);
    });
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

void VYRRmaRenderingProceduralMaterialFrame::TileModifyNotificationCB(const VYRNotification& notification) {
    using M = VYRI3DTextureMaterial;
    WriteExtentMember(PatternSpinner::TileWidth, notification, &M::GetTile, &M::SetTile);
}

void VYRRmaRenderingProceduralMaterialFrame::MortarModifyNotificationCB(const VYRNotification& notification) {
    using M = VYRI3DTextureMaterial;
    WriteExtentMember(PatternSpinner::MortarWidth, notification, &M::GetMortar, &M::SetMortar);
}

// There is one decal spinner, so the sender is not looked at. The parameter is there because the
// table of spinner callbacks holds methods of this signature.
void VYRRmaRenderingProceduralMaterialFrame::DecalModifyNotificationCB(const VYRNotification&) {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        t.SetDecal(ToSingle(m_patternSpinners[static_cast<int>(PatternSpinner::Decal)]->GetValue()),
                   Notify::Yes);
    });
}

void VYRRmaRenderingProceduralMaterialFrame::ScalingModifyNotificationCB(
    const VYRNotification& notification) {
    using M = VYRI3DTextureMaterial;
    // Of the three groups only the scaling passes a factor, which turns the number in the spinner
    // into the one stored.
    WriteGroupMember(m_scaling, notification, &M::GetScaling, &M::SetScaling, kScalingPercent);
}

void VYRRmaRenderingProceduralMaterialFrame::RotationModifyNotificationCB(
    const VYRNotification& notification) {
    using M = VYRI3DTextureMaterial;
    WriteGroupMember(m_rotation, notification, &M::GetRotation, &M::SetRotation);
}

void VYRRmaRenderingProceduralMaterialFrame::TranslationModifyNotificationCB(
    const VYRNotification& notification) {
    using M = VYRI3DTextureMaterial;
    WriteGroupMember(m_translation, notification, &M::GetTranslation, &M::SetTranslation);
}

void VYRRmaRenderingProceduralMaterialFrame::TurbulenceModifyCB() {
    WriteTexture([&](VYRI3DTextureMaterial& t) {
        // Types without a check button leave the pointer null, which counts as off.
        t.SetTurbulence(m_turbulenceCheck && m_turbulenceCheck->GetState() == kDlgChecked, Notify::Yes);
    });
}

// Choosing the type the material already has stops before anything is written, so the scales are
// not reset and the widgets are not rebuilt.
void VYRRmaRenderingProceduralMaterialFrame::TextureTypeModifiedCB() {
    if (!m_material)
        return;
    m_selectedLine = m_typeCombo->GetSelect();
    // The position found here also indexes kProceduralTypeLines, so both must keep the same order:
    // a match at m_comboLines[2] takes kProceduralTypeLines[2].type. The test for a negative
    // selection keeps "nothing selected" from matching a negative entry.
    const auto line = std::ranges::find(m_comboLines, m_selectedLine);
    if (m_selectedLine < 0 || line == m_comboLines.end())
        return;
    const VYRMaterialType type = kProceduralTypeLines[line - m_comboLines.begin()].type;
    if (type == m_material->GetMaterialType())
        return;

    // The pattern keeps its aspect and starts again from the scale of 1.
    const double ratio = ScaleRatioOf(*m_material);
    // The ratio has to be read before this write, which changes one of the scales it comes from.
    // With a ratio of 2, V becomes kPercent and U becomes 2 * kPercent.
    m_material->SetScaleV(kPercent, Notify::Yes);
    kAxisU.WriteScale(*m_material, ratio * kPercent);
    m_material->SetMaterialType(type, Notify::Yes);

    // This must come before ShowValues, since it drops the widgets of the old type and makes those
    // that are to be filled.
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
        // The cast gives null for any other kind of notification, and the ramp is null while the
        // type shows none.
        if (!event || !m_ramp)
            return;
        const int cursor = event->GetCursorIndex();
        // The index comes from the ramp and is used on both the ramp and the material, so it must
        // lie in 0 to kCursorCount - 1.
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

// Without a texture or a saved record, or when WriteBack returns false, no notification is sent.
void VYRRmaRenderingProceduralMaterialFrame::CancelDialog() {
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture || !m_saved || !m_saved->WriteBack(*texture))
        return;
    // Written silently, the values are shown once for all.
    VYRBaseUnknown* object = m_material->GetImpl();
    DispatchOn(object, VYRModifyAttribut(object));
}
