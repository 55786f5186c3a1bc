/*
 * Builds, fills and serves the rows that place a texture on a material, each with a slider, an
 * editor and a reset button. The building step creates the widgets, the filling step copies the
 * material into them, and the callbacks write the user's changes back and bring the row's other
 * widget into line. Scale and ratio sliders run on a curve, so their last position is remembered
 * beside them. Without a texture size, translations depend on the scale and on m_sizeFactor, so
 * that factor has to be set before a position is read or written.
 */
#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "immersive/DisplayUnits.h"
#include "immersive/SliderCurves.h"

namespace {

using Layout = VYRRmaRenderingBasicMaterialImmLayout;

constexpr int kResetColumn = 3;

} // namespace

void Layout::BuildPlacement(VYRVidLayGrid* grid, int firstLine) {
    const DisplayUnits units;
    const int reach = units.HasLengthUnit() ? 1000 : 10'000'000;
    // The orientation slider counts hundredths of the shown angle. With a turn of 360 it runs from
    // -36000 to 36000, and the last two numbers of its range are 100, one whole unit, and 7200, a
    // tenth of the span.
    const int turn = Truncated(units.ShownAngle(360 * VYRDegreeToRadian));
    const VYRVidCtlSlider::Range positions{-reach, reach, 1, 100};

    // Each entry refers to the member row itself, so AddRow fills the layout's own widgets, which
    // the end of the loop then reads. The order here is the order of the grid lines.
    const struct {
        Row& row;
        Callback onReset;
        RowSpec spec;
    } rows[] = {
        {m_scale,
         &Self::ScaleResetCB,
         {"Scale",
          "scaleEditor",
          5,
          {-1000, 1000, 1, 10},
          &Self::ScaleSliderCB,
          &Self::ScaleEditorCB,
          "Scale.png"}},
        {m_ratio,
         &Self::ScaleRatioResetCB,
         {"ScaleRatio",
          "scaleRatioEditor",
          4,
          {-100, 100, 1, 10},
          &Self::ScaleRatioSliderCB,
          &Self::ScaleRatioEditorCB,
          "Ratio.png"}},
        {m_positionU,
         &Self::PositionUResetCB,
         {"PositionU",
          "positionUEditor",
          6,
          positions,
          &Self::PositionUSliderCB,
          &Self::PositionUEditorCB,
          "",
          {},
          units.LengthText()}},
        {m_positionV,
         &Self::PositionVResetCB,
         {"PositionV",
          "positionVEditor",
          6,
          positions,
          &Self::PositionVSliderCB,
          &Self::PositionVEditorCB,
          "",
          {},
          units.LengthText()}},
        {m_orientation,
         &Self::OrientationResetCB,
         {"Orientation",
          "orientationEditor",
          5,
          {-turn * 100, turn * 100, 100, 10 * 2 * turn},
          &Self::OrientationSliderCB,
          &Self::OrientationEditorCB,
          "Orientation.png",
          {300, 76},
          units.AngleText(),
          {std::to_string(-turn), std::to_string(turn)}}},
        {m_bump,
         &Self::BumpResetCB,
         {"Bump", "bumpEditor", 4, {-100, 100, 2, 10}, &Self::BumpSliderCB, &Self::BumpEditorCB}},
    };
    for (int line = firstLine; const auto& [row, onReset, spec] : rows) {
        AddRow(grid, line, row, spec);
        const VYRString name = VYRString(spec.stem) + "Reset";
        auto* reset = VYRVidCtlButton::CreateThumbnail(grid, name, "I_RmaReset.png", {9, 9});
        reset->SetTooltip(Text(name + "Button.Tooltip"));
        // The line advances only here, after AddRow has used the same number, so the button lands
        // beside its slider and editor.
        grid->SetConstraints(reset, {kResetColumn, line++});
        Wire(reset, VYRVidCtlButton::Click, onReset);
        // EnableTextureWidgets walks this list, so a widget left out of it would not follow the
        // presence of a texture.
        m_textureWidgets.insert(m_textureWidgets.end(), {row.slider, row.editor, reset});
    }
}

// PositionOf uses m_sizeFactor when the data have no texture size, so FillTexture, which sets the
// factor for older versions, must run first.
void Layout::FillPlacement() {
    const DisplayUnits units;
    const double scale = m_material->GetScaleV() / StoredPerShownScale();
    // The exact position is kept while the slider gets it rounded. ScaleSliderCB compares with the
    // rounded value, so a slider that only reports where it was put does not replace the scale by
    // that of the nearest step.
    m_lastScalePosition = PositionOfScale(scale);
    m_scale.Show(scale, Rounded(m_lastScalePosition));

    const double ratio = ScaleRatioOf(*m_material);
    m_lastRatioPosition = PositionOfRatio(ratio);
    m_ratio.Show(ratio, Rounded(m_lastRatioPosition));

    for (const TextureAxis* axis : {&kAxisU, &kAxisV}) {
        const double position = units.ShownLength(PositionOf(*axis));
        RowOf(*axis).Show(position, Rounded(position));
    }
    const double angle = units.ShownAngle(m_material->GetRotation());
    m_orientation.Show(angle, Hundredths(angle));
    if (const auto relief = VYRQuery<VYRI3DTextureMaterial>(m_material))
        m_bump.Show(relief->GetBump(), Hundredths(relief->GetBump()));
}

// Data without a texture size count their translation in textures, so it depends on the scale.
double Layout::MillimetresPerTranslation(const TextureAxis& axis) const {
    // A scale of 2 and a factor of 100 make one translation worth 200 millimetres, so a
    // translation of 0.5 lies at 100.
    return HasTextureSize() ? 1 : axis.Scale(*m_material) * m_sizeFactor;
}

double Layout::PositionOf(const TextureAxis& axis) const {
    return axis.Translation(*m_material) * MillimetresPerTranslation(axis);
}

void Layout::WritePosition(const TextureAxis& axis, double millimetres) {
    axis.WriteTranslation(*m_material, Quotient(millimetres, MillimetresPerTranslation(axis)));
}

/// The texture stays where it is, to the fraction of a millimetre that no slider shows.
void Layout::WriteAxisScale(const TextureAxis& axis, double stored) {
    // This must be read before the scale changes, because the conversion uses the scale. Going
    // from 2 to 4 with a factor of 100, a translation of 0.5 is 100 millimetres and has to become
    // 0.25.
    const double millimetres = PositionOf(axis);
    axis.WriteScale(*m_material, stored);
    // With a factor this small the millimetres no longer tell where the texture was, so the stored
    // translation is left alone.
    if (!HasTextureSize() && m_sizeFactor > kSmallestFactor)
        WritePosition(axis, millimetres);
}

/// The ratio stays.
void Layout::WriteScale(double shown) {
    // The ratio is U over V and has to be taken before V is written. With U 3 and V 2 it is 1.5,
    // so a new stored scale of 4 gives V 4 and U 6.
    const double ratio = ScaleRatioOf(*m_material);
    const double stored = shown * StoredPerShownScale();
    WriteAxisScale(kAxisV, stored);
    WriteAxisScale(kAxisU, stored * ratio);
}

void Layout::ScaleSliderCB() {
    const int position = m_scale.slider->GetValue();
    if (position == Rounded(m_lastScalePosition))
        return;
    WriteScale(ScaleAtPosition(position));
    m_scale.editor->SetValue(ScaleAtPosition(position));
    m_lastScalePosition = position;
}

void Layout::ScaleEditorCB() {
    const double shown = m_scale.editor->GetValue();
    const double stored = shown * StoredPerShownScale();
    // A scale too close to zero, or below it, is ignored and the material keeps its last one.
    if (stored <= kSmallestFactor || !Differs(stored, m_material->GetScaleV()))
        return;
    WriteScale(shown);
    // Setting the remembered position before moving the slider makes ScaleSliderCB return early if
    // the move triggers it, so the typed scale is not rounded to a step.
    m_lastScalePosition = PositionOfScale(shown);
    m_scale.slider->SetValue(Rounded(m_lastScalePosition));
}

void Layout::ScaleResetCB() {
    m_lastScalePosition = 0;
    m_scale.Show(1, 0);
    WriteScale(1);
}

void Layout::ScaleRatioSliderCB() {
    const int position = m_ratio.slider->GetValue();
    if (position == Rounded(m_lastRatioPosition))
        return;
    // Only U is written: a ratio of 1.5 over a V scale of 2 gives U 3.
    WriteAxisScale(kAxisU, RatioAtPosition(position) * m_material->GetScaleV());
    m_ratio.editor->SetValue(RatioAtPosition(position));
    m_lastRatioPosition = position;
}

void Layout::ScaleRatioEditorCB() {
    const double ratio = m_ratio.editor->GetValue();
    if (ratio <= kSmallestFactor)
        return;
    m_lastRatioPosition = PositionOfRatio(ratio);
    m_ratio.slider->SetValue(Rounded(m_lastRatioPosition));
    WriteAxisScale(kAxisU, ratio * m_material->GetScaleV());
}

void Layout::ScaleRatioResetCB() {
    m_lastRatioPosition = 0;
    m_ratio.Show(1, 0);
    WriteAxisScale(kAxisU, m_material->GetScaleV());
}

// Any position but the one where the layout put the slider is a move of the user's, and is written:
// the slider's steps are whole units, and a typed position may lie between two of them.
void Layout::PositionFromSlider(const TextureAxis& axis) {
    PositionRow& row = RowOf(axis);
    const int position = row.slider->GetValue();
    if (position == row.placed)
        return;
    // With 12.4 typed, the slider stands at 12 and a report of 12 changes nothing. Once it has
    // moved to 13, going back to 12 counts as a move and writes 12.
    row.placed = position;
    const DisplayUnits units;
    const double millimetres = units.Millimetres(position);
    WritePosition(axis, millimetres);
    row.editor->SetValue(units.ShownLength(millimetres));
}

void Layout::PositionFromEditor(const TextureAxis& axis) {
    PositionRow& row = RowOf(axis);
    const double millimetres = DisplayUnits().Millimetres(row.editor->GetValue());
    if (!Differs(millimetres, PositionOf(axis)))
        return;
    WritePosition(axis, millimetres);
    // Only the slider is placed here, so the editor keeps the exact value typed.
    row.Place(Rounded(row.editor->GetValue()));
}

void Layout::ResetPosition(const TextureAxis& axis) {
    RowOf(axis).Show(0, 0);
    axis.WriteTranslation(*m_material, 0);
}

void Layout::OrientationSliderCB() {
    // Dividing by a floating-point 100 keeps the fraction: 4550 becomes 45.5.
    const double shown = m_orientation.slider->GetValue() / 100.0;
    const double radians = DisplayUnits().Radians(shown);
    if (!Differs(radians, m_material->GetRotation()))
        return;
    m_orientation.editor->SetValue(shown);
    m_material->SetRotation(radians, Notify::Yes);
}

void Layout::OrientationEditorCB() {
    const double shown = m_orientation.editor->GetValue();
    m_material->SetRotation(DisplayUnits().Radians(shown), Notify::Yes);
    m_orientation.slider->SetValue(Rounded(100 * shown));
}

void Layout::OrientationResetCB() {
    m_orientation.Show(0, 0);
    m_material->SetRotation(0, Notify::Yes);
}

void Layout::BumpSliderCB() {
    // The query yields null for a material without the 3D texture interface, and the slider then
    // writes nothing.
    const auto relief = VYRQuery<VYRI3DTextureMaterial>(m_material);
    const double bump = m_bump.slider->GetValue() / 100.0;
    if (relief && Differs(bump, relief->GetBump()))
        WriteBump(bump);
}

void Layout::WriteBump(double bump) {
    if (const auto relief = VYRQuery<VYRI3DTextureMaterial>(m_material)) {
        m_bump.Show(bump, Hundredths(bump));
        relief->SetBump(bump, Notify::Yes);
    }
}
