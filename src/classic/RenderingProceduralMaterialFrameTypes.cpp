/*
 * Builds the part of the frame that depends on the texture type: the colour ramp and a sub-frame
 * with rows of sliders, spinners and a check button. UpdateTextureDialog is the way in; it drops
 * the widgets of the previous type and then reaches BuildTypeFrame through the method for the new
 * one. What differs between types comes from a TextureTypeSpec, whose rows name a kind of widget
 * and an index into the tables. The widgets made are kept in members that the callbacks read, so
 * those members must be null whenever their widgets are gone.
 */
#include "classic/ProceduralFrameLayout.h"
#include "classic/ProceduralTypes.h"
#include "classic/ProceduralValues.h"
#include "classic/RenderingProceduralMaterialFrame.h"

namespace {

using namespace ProceduralFrameLayout;

constexpr unsigned kStyleSubFrame = kStyleFill | kDlgGridLayout;
constexpr int kSpinnerPrecision = 3, kSpinnerTextWidth = 4;

/// Blank labels that hold rows and columns of a sub-frame, or the ramp, open.
const VYRString kRowSpacer(4, ' '), kColumnSpacer(56, ' '), kRampSpacer(47, ' ');
constexpr int kRampSpacerCount = 4;

/// What the ramp shows of a cursor. One that is no number stands evenly spread, in black.
ColorCursor ShownCursor(const ProceduralRecord::Cursor& cursor, int index) {
    // The fallback is chosen before the narrowing to single precision, so a NaN or an infinity
    // does not reach the ramp from the material.
    const auto shown = [](double value, double fallback) {
        return ToSingle(std::isfinite(value) ? value : fallback);
    };
    // The first cursor falls on 0 and the last on 1; with five cursors, index 2 would give 2 / 4 =
    // 0.5. The cast to double keeps the division from being cut to a whole number.
    const double spread = index / double(VYRI3DTextureMaterial::kCursorCount - 1);
    return {shown(cursor.r, 0), shown(cursor.g, 0), shown(cursor.b, 0), shown(cursor.position, spread)};
}

} // namespace

void VYRRmaRenderingProceduralMaterialFrame::UpdateTextureDialog(VYRMaterialType type) {
    // The subscription is removed first, so that a ramp waiting for its destruction no longer
    // reaches ColorChooserEventModifiedCB. The member is cleared in the same step, because the old
    // widget may outlive this call.
    if (m_ramp) {
        RemoveCallback(std::exchange(m_rampSubscription, 0));
        std::exchange(m_ramp, nullptr)->RequestDelayedDestruction();
    }
    // The check button, sliders and spinners are children of this sub-frame and go with it. Their
    // pointers are cleared at once, so that NoiseValue and WriteExtentMember meet null and not a
    // widget on its way out.
    if (m_typeSubFrame) {
        std::exchange(m_typeSubFrame, nullptr)->RequestDelayedDestruction();
        m_turbulenceCheck = nullptr;
        std::ranges::fill(m_noiseSliders, nullptr);
        std::ranges::fill(m_patternSpinners, nullptr);
    }
    // A type without a case here leaves the frame with neither ramp nor sub-frame.
    switch (type) {
    case VYRMaterialType::Marble: return BuildMarbleFrm();
    case VYRMaterialType::Vein:
    case VYRMaterialType::AlternateVein: return BuildVeinFrm(type);
    case VYRMaterialType::Rock: return BuildRockFrm();
    case VYRMaterialType::Chessboard: return BuildChessboardFrm();
    default: return;
    }
}

void VYRRmaRenderingProceduralMaterialFrame::BuildMarbleFrm() { BuildTypeFrame(VYRMaterialType::Marble); }
// The two vein types share this method, so it has to be told which one to look up.
void VYRRmaRenderingProceduralMaterialFrame::BuildVeinFrm(VYRMaterialType type) { BuildTypeFrame(type); }
void VYRRmaRenderingProceduralMaterialFrame::BuildRockFrm() { BuildTypeFrame(VYRMaterialType::Rock); }
void VYRRmaRenderingProceduralMaterialFrame::BuildChessboardFrm() {
    BuildTypeFrame(VYRMaterialType::Chessboard);
}

void VYRRmaRenderingProceduralMaterialFrame::BuildTypeFrame(VYRMaterialType type) {
    const TextureTypeSpec* spec = TextureTypeSpecOf(type);
    if (!spec)
        return;
    // This must come before BuildRamp, which reads the cursors from the material and would
    // otherwise show the positions from before the correction.
    if (spec->normalisesCursors)
        CheckVeinCursorCoefs();
    BuildRamp(*spec);
    BuildTypeRows(*spec);
}

void VYRRmaRenderingProceduralMaterialFrame::BuildRamp(const TextureTypeSpec& spec) {
    // The ramp shows the cursors as the material has them now, which may differ from those saved.
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    // The live material comes first, then the saved record, and a default record only when there
    // is neither.
    const ProceduralRecord current = texture   ? ProceduralRecord::Of(*texture)
                                     : m_saved ? *m_saved
                                               : ProceduralRecord{};
    std::array<ColorCursor, VYRI3DTextureMaterial::kCursorCount> cursors;
    for (int i = 0; i < VYRI3DTextureMaterial::kCursorCount; ++i)
        cursors[i] = ShownCursor(current.cursors[i], i);
    m_ramp = new VYRRbaColorRamp(m_colorChooserFrame, "VYRRmaRenderingProceduralMaterialFrame", spec.rampWord,
                                 spec.cursorFlags, cursors, spec.cursorCount, spec.rampMode);
    // The subscription is kept so that UpdateTextureDialog can remove it before the ramp goes.
    m_rampSubscription = AddCallback(m_ramp, VYRRbaColorRampNotification::ClassName(),
                                     {this, &Self::ColorChooserEventModifiedCB});
    if (!spec.rampSpacers)
        return;
    // They stay for the life of the frame, beside the ramps of later types too.
    auto* wide = new VYRDlgLabel(m_colorChooserFrame, kRampSpacer);
    m_colorChooserFrame->SetHorizontalAttachment(1, kDlgTabStart, {m_ramp});
    m_colorChooserFrame->SetHorizontalAttachment(2, kDlgTabStart, {wide});
    for (int i = 0; i < kRampSpacerCount; ++i)
        m_colorChooserFrame->SetHorizontalAttachment(3 + i, kDlgTabStart,
                                                     {new VYRDlgLabel(m_colorChooserFrame, kRowSpacer)});
}

// The position of an entry in the spec is its grid row. Column 0 takes the label or the check
// button and column 1 the slider or spinner, so moving an entry in the table moves its row on
// screen.
void VYRRmaRenderingProceduralMaterialFrame::BuildTypeRows(const TextureTypeSpec& spec) {
    m_typeSubFrame = new VYRDlgFrame(m_noiseFrame, spec.subFrame, kStyleSubFrame);
    for (int row = 0; row < std::ssize(spec.rows); ++row) {
        const TypeRow& entry = spec.rows[row];
        // The index of an entry has a meaning only for sliders and spinners, each with its own
        // table; the other kinds ignore it.
        switch (entry.kind) {
        case TypeRow::Kind::Turbulence:
            m_turbulenceCheck = new VYRDlgCheckButton(m_typeSubFrame, "chkTurbulence");
            m_turbulenceCheck->SetGridConstraints(row, 0, 1, 1,
                                                  spec.wideTurbulence ? kMappingCell : kLabelCell);
            AddAnalyseNotificationCB(m_turbulenceCheck, VYRDlgCheckButton::GetChkBModifyNotification(),
                                     {this, &Self::TurbulenceModifyCB});
            break;
        case TypeRow::Kind::Slider: AddNoiseSliderRow(row, entry.index); break;
        case TypeRow::Kind::Spinner: AddPatternSpinnerRow(row, entry.index); break;
        case TypeRow::Kind::Spacer:
            (new VYRDlgLabel(m_typeSubFrame, kRowSpacer))->SetGridConstraints(row, 0, 1, 1, kLabelCell);
            break;
        }
    }
    // The blank label holds column 2 open, and columns 0 to 3 then share any extra width.
    if (spec.spreadColumns) {
        (new VYRDlgLabel(m_typeSubFrame, kColumnSpacer))->SetGridConstraints(0, 2, 1, 1, kLabelCell);
        for (int column = 0; column < 4; ++column)
            m_typeSubFrame->SetGridColumnResizable(column);
    }
}

// One index picks the description, the callback and the slot in m_noiseSliders, so all three must
// follow the order of NoiseSlider. Index 1 gets the octave callback, which reads the slot of
// NoiseSlider::Octave; it is not told which widget sent the event, so a different order would
// write another slider's value.
void VYRRmaRenderingProceduralMaterialFrame::AddNoiseSliderRow(int row, int index) {
    static constexpr std::array<Callback, kNoiseSliderCount> kCallbacks = {
        &Self::AmplitudeModifyNotificationCB, &Self::OctaveModifyNotificationCB,
        &Self::LacunarityModifyNotificationCB, &Self::GainModifyNotificationCB,
        &Self::FilterWidthModifyNotificationCB};
    const NoiseSliderRow& slider = kNoiseSliders[index];
    (new VYRDlgLabel(m_typeSubFrame, slider.label))->SetGridConstraints(row, 0, 1, 1, kLabelCell);
    auto* widget = NewValueSlider(m_typeSubFrame, slider.name);
    widget->SetMinMaxStep(slider.minimum, slider.maximum, slider.step);
    // A format, where the table has one, takes the place of the precision.
    if (slider.format)
        widget->SetFormat(slider.format);
    else
        widget->SetPrecision(slider.precision);
    widget->SetGridConstraints(row, 1, 1, 1, kValueCell);
    // Listening to the drag as well lets the material follow the slider while it is still moving.
    for (const VYREvent event :
         {VYRRbaScalarSlider::GetModifyNotification(), VYRRbaScalarSlider::GetDragNotification()})
        AddAnalyseNotificationCB(widget, event, {this, kCallbacks[index]});
    m_noiseSliders[index] = widget;
}

// Indices 0 and 1 share the tile callback, 2 and 3 the mortar callback, and 4 has the decal one.
// The shared callbacks find the side by comparing the sender with m_patternSpinners, so the slot
// filled at the end must be that of the same index.
void VYRRmaRenderingProceduralMaterialFrame::AddPatternSpinnerRow(int row, int index) {
    static constexpr std::array<SenderCallback, kPatternSpinnerCount> kCallbacks = {
        &Self::TileModifyNotificationCB, &Self::TileModifyNotificationCB, &Self::MortarModifyNotificationCB,
        &Self::MortarModifyNotificationCB, &Self::DecalModifyNotificationCB};
    const PatternSpinnerRow& spinner = kPatternSpinners[index];
    (new VYRDlgLabel(m_typeSubFrame, spinner.label))->SetGridConstraints(row, 0, 1, 1, kLabelCell);
    auto* widget = new VYRDlgSpinner(m_typeSubFrame, spinner.name, kStyleNumber);
    widget->SetMinMaxStep(spinner.minimum, spinner.maximum, spinner.step, 1);
    widget->SetPrecision(kSpinnerPrecision);
    widget->SetVisibleTextWidth(kSpinnerTextWidth);
    widget->SetGridConstraints(row, 1, 1, 1, kValueCell);
    AddAnalyseNotificationCB(widget, VYRDlgSpinner::GetSpinnerModifyNotification(),
                             {this, kCallbacks[index]});
    m_patternSpinners[index] = widget;
}

// Each cursor is judged by its own index and position. Where NormalisedPosition returns nothing,
// the cursor is left alone and no notification is sent for it.
void VYRRmaRenderingProceduralMaterialFrame::CheckVeinCursorCoefs() {
    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture)
        return;
    // The saved cursors keep the positions from before, which are what Cancel gives back.
    for (int i = 0; i < VYRI3DTextureMaterial::kCursorCount; ++i)
        if (const auto position = NormalisedPosition(i, texture->GetCursorCoefficient(i)))
            texture->SetCursorCoefficient(i, *position, Notify::Yes);
}
