/*
 * Builds the widgets of the procedural texture editor and fills them from the material. Build
 * makes the fixed rows, BuildTexture and BuildTransform add the texture part, and Init runs last
 * to select the type, take the snapshot kept in m_saved and show its values. Widgets that depend
 * on the type come from UpdateTextureDialog, so ShowValues has to follow it. Callbacks attached
 * during the build receive the user's later changes.
 */
#include "classic/RenderingProceduralMaterialFrame.h"

#include "classic/MappingBox.h"
#include "classic/ProceduralFrameLayout.h"
#include "classic/ProceduralTypes.h"
#include "classic/ProceduralValues.h"
#include "classic/RenderingLightingFrame.h"
#include "classic/UnitSettings.h"
#include "classic/UpdateVisu.h"
#include "common/Texts.h"

#include <numbers>

namespace {

using namespace ProceduralFrameLayout;

/// What the flags of a combo line say to the host's toolkit.
constexpr unsigned kComboLineFlags = 0x40;
constexpr int kComboTextWidth = 8;
constexpr VYRDlgRect kContainerRect{1, 1, 620, 360};

/// A spinner of the placement of the pattern in space.
struct TransformColumn {
    // Names of the label and spinner widgets; the spinners are in the order x, y, z, as in
    // kAxisLabels.
    const char* title;
    std::array<const char*, 3> spinners;
    // Grid column of the group. The groups take 2, 4 and 6, which leaves 0 for the axis labels and
    // 1, 3 and 5 for the blank spacers.
    int column;
    double minimum, maximum, step;
    int precision, textWidth;
    // True when the spinner must be given the current angle unit.
    bool angle;
};
// A full turn in radians, so a rotation spinner runs from about -6.283 to 6.283.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// The order scaling, rotation, translation is also that of the callbacks and groups in
// BuildTransform, which are matched to these entries by index.
const TransformColumn kTransformColumns[] = {
    {"scalingLabel", {"xScaling", "yScaling", "zScaling"}, 2, 0.0001, 100, 0.01, 3, 3, false},
    {"rotationLabel", {"xRotation", "yRotation", "zRotation"}, 4, -kTurn, kTurn, 0.02f, 4, 6, true},
    {"transLabel", {"xTrans", "yTrans", "zTrans"}, 6, -100, 100, 0.1, 3, 4, false},
};
constexpr const char* kAxisLabels[] = {"xLabel", "yLabel", "zLabel"};

} // namespace

VYRRmaRenderingProceduralMaterialFrame::VYRRmaRenderingProceduralMaterialFrame(VYRDialog* father,
                                                                               VYRIPlasticMaterial* material,
                                                                               int textureType,
                                                                               unsigned long style)
    : VYRDlgFrame(father, "VYRRmaText3DFrm", static_cast<unsigned>(style)), m_textureType(textureType) {
    // Sized before the null test, so the lists have their full length even in a frame left empty.
    // An entry of -1 or null means that no combo line or widget stands behind it yet.
    m_comboLines.assign(kProceduralTypeLines.size(), -1);
    m_noiseSliders.assign(kNoiseSliderCount, nullptr);
    m_patternSpinners.assign(kPatternSpinnerCount, nullptr);
    if (!material)
        return;
    m_material = material;
    Build();
}

// Defaulted here and not in the header, where MappingBox and ProceduralRecord are only declared:
// the unique_ptr members need the complete types to delete them.
VYRRmaRenderingProceduralMaterialFrame::~VYRRmaRenderingProceduralMaterialFrame() = default;

VYRString VYRRmaRenderingProceduralMaterialFrame::GetResourceFilename(int level) const {
    return level == 0 ? "VYRRmaRenderingProceduralMaterialFrame"
                      : VYRDlgFrame::GetResourceFilename(level - 1);
}

void VYRRmaRenderingProceduralMaterialFrame::UpdateVisu() { UpdateMappingManipulators(); }

void VYRRmaRenderingProceduralMaterialFrame::Build() {
    auto* container = new VYRDlgContainer(this, "container", kStyleFill);
    container->SetRectDimensions(kContainerRect.x, kContainerRect.y, kContainerRect.width,
                                 kContainerRect.height);
    AttachOnFourSides(container);

    m_proceduralFrame = new VYRDlgFrame(container, "proceduralFrame", kStyleStretch | kDlgGridLayout);

    m_typeFrame = new VYRDlgFrame(m_proceduralFrame, "textTypeFrm", kStyleFill | kDlgGridLayout);
    m_typeFrame->SetGridConstraints(0, 0, 1, 1, kRowCell);
    (new VYRDlgLabel(m_typeFrame, "textTypeLabel"))->SetGridConstraints(0, 0, 1, 1, kRowCell);
    m_typeCombo = new VYRDlgCombo(m_typeFrame, "textTypeCmbLabel", kStyleStretch);
    m_typeCombo->SetVisibleTextWidth(kComboTextWidth);
    m_typeCombo->SetGridConstraints(0, 1, 1, 1, kRowCell);
    AddAnalyseNotificationCB(m_typeCombo, VYRDlgCombo::GetComboSelectNotification(),
                             {this, &Self::TextureTypeModifiedCB});

    m_mappingFrame = new VYRDlgFrame(m_proceduralFrame, "mappingFrame", kStyleFill | kDlgGridLayout);
    m_mappingFrame->SetGridConstraints(1, 0, 1, 1, kRowCell);
    m_mapping = std::make_unique<MappingBox>(m_mappingFrame);
    m_mapping->PlaceInRow(kMappingCell);
    AddAnalyseNotificationCB(m_mapping->IconBox(), VYRDlgIconBox::GetIconBoxSelectNotification(),
                             {this, &Self::MappingTypeModifiedCB});
    AddAnalyseNotificationCB(m_mapping->Slider(), VYRDlgSlider::GetSliderDragNotification(),
                             {this, &Self::AdaptiveSliderCB});

    auto* lighting =
        new VYRRmaRenderingLightingFrame(m_proceduralFrame, "lightingFrame", kDlgGridLayout, m_material);
    lighting->SetGridConstraints(2, 0, 1, 1, kRowCell);

    BuildTexture(m_proceduralFrame);
    // Has to be last, because it fills the combo, the mapping box, the bump slider and the
    // spinners that the steps above create.
    Init();
}

void VYRRmaRenderingProceduralMaterialFrame::BuildTexture(VYRDlgFrame* procedural) {
    m_textureFrame = new VYRDlgFrame(procedural, "textureFrame", kStyleFill | kDlgGridLayout);
    m_textureFrame->SetGridConstraints(3, 0, 1, 1, kRowCell);

    // The texture frame uses rows 3 to 8: colour title and area, noise title and area, bump, then
    // transform. The colour and noise areas are left empty here, as their content depends on the
    // texture type.
    AddTitleLine(m_textureFrame, "colorSep", 3);
    m_colorChooserFrame = new VYRDlgFrame(m_textureFrame, "colorChooserFrame", kStyleFill);
    m_colorChooserFrame->SetGridConstraints(4, 0, 2, 1, kAreaCell);

    AddTitleLine(m_textureFrame, "noiseSep", 5);
    m_noiseFrame = new VYRDlgFrame(m_textureFrame, "noiseFactoryFrm", kStyleFill);
    m_noiseFrame->SetDefaultOrientation(0);
    m_noiseFrame->SetGridConstraints(6, 0, 2, 1, kAreaCell);

    m_bumpFrame = new VYRDlgFrame(m_textureFrame, "bumpFactoryFrm", kDlgGridLayout);
    m_bumpFrame->SetGridConstraints(7, 0, 1, 1, kRowCell);
    (new VYRDlgLabel(m_bumpFrame, "bumpLab"))->SetGridConstraints(0, 0, 1, 1, kMappingCell);
    m_bumpSlider = NewValueSlider(m_bumpFrame, "bumpSld");
    m_bumpSlider->SetMinMaxStep(-10, 10, 0.01);
    m_bumpSlider->SetPrecision(3);
    m_bumpSlider->SetFormat("%.2f");
    m_bumpSlider->SetGridConstraints(0, 1, 1, 1, kMappingCell);
    // Both notifications run the same callback, so the bump is handled during a drag as well as on
    // a modification.
    for (const VYREvent event :
         {VYRRbaScalarSlider::GetModifyNotification(), VYRRbaScalarSlider::GetDragNotification()})
        AddAnalyseNotificationCB(m_bumpSlider, event, {this, &Self::BumpModifyNotificationCB});

    m_transformFrame = new VYRDlgFrame(m_textureFrame, "transformFrm", kDlgGridLayout);
    m_transformFrame->SetGridConstraints(8, 0, 1, 1, kRowCell);
    BuildTransform();
}

void VYRRmaRenderingProceduralMaterialFrame::BuildTransform() {
    // These callbacks, the groups below and kTransformColumns are parallel: index 0 is scaling, 1
    // rotation and 2 translation in all three. An order changed in one alone would store spinners
    // in the wrong group or send their changes to the wrong callback.
    const SenderCallback callbacks[] = {&Self::ScalingModifyNotificationCB,
                                        &Self::RotationModifyNotificationCB,
                                        &Self::TranslationModifyNotificationCB};
    std::array<VYRDlgSpinner*, 3>* groups[] = {&m_scaling, &m_rotation, &m_translation};
    const VYRDlgControl::VYRDlgUnit angleUnit = CurrentAngleUnit();

    for (const TransformColumn& column : kTransformColumns)
        (new VYRDlgLabel(m_transformFrame, column.title))
            ->SetGridConstraints(0, column.column, 1, 1, kMappingCell);
    for (int axis = 0; axis < 3; ++axis) {
        // Row 0 holds the column titles, so the axes start at row 1. For example yRotation has
        // axis 1 and c 1: it goes to row 2, column 4, and is kept as m_rotation[1].
        const int row = axis + 1;
        (new VYRDlgLabel(m_transformFrame, kAxisLabels[axis]))
            ->SetGridConstraints(row, 0, 1, 1, kMappingCell);
        for (int c = 0; c < 3; ++c) {
            const TransformColumn& column = kTransformColumns[c];
            auto* spinner = new VYRDlgSpinner(m_transformFrame, column.spinners[axis], kStyleNumber);
            spinner->SetMinMaxStep(column.minimum, column.maximum, column.step, 1);
            spinner->SetPrecision(column.precision);
            spinner->SetVisibleTextWidth(column.textWidth);
            if (column.angle)
                spinner->SetUnit(angleUnit);
            spinner->SetGridConstraints(row, column.column, 1, 1, kMappingCell);
            AddAnalyseNotificationCB(spinner, VYRDlgSpinner::GetSpinnerModifyNotification(),
                                     {this, callbacks[c]});
            (*groups[c])[axis] = spinner;
        }
    }
    // Blank columns between the labels and the three groups; one row holds them open.
    const struct {
        const char* name;
        const char* title;
        int column;
    } spacers[] = {{"blankLabel", "  ", 1}, {"blankLabel1", "     ", 3}, {"blankLabel2", "     ", 5}};
    for (const auto& spacer : spacers) {
        auto* label = new VYRDlgLabel(m_transformFrame, spacer.name);
        label->SetTitle(spacer.title);
        // Row 3 is the row of the z axis; its columns 1, 3 and 5 are free because the label and
        // the spinners take 0, 2, 4 and 6.
        label->SetGridConstraints(3, spacer.column, 1, 1, kMappingCell);
    }
}

void VYRRmaRenderingProceduralMaterialFrame::Init() {
    const auto type = static_cast<VYRMaterialType>(m_textureType);
    if (!m_material || !IsProcedural(type))
        return;

    int selected = -1;
    for (std::size_t line = 0; line < kProceduralTypeLines.size(); ++line) {
        const ProceduralTypeLine& entry = kProceduralTypeLines[line];
        m_typeCombo->SetLine(MessageOr("VYRRmaRenderingProceduralMaterialFrame", entry.key, entry.fallback),
                             -1, kComboLineFlags);
        // The combo line equals the table index because the lines are added in table order to an
        // empty combo.
        m_comboLines[line] = static_cast<int>(line);
        if (entry.type == type)
            selected = m_comboLines[line];
    }
    // The type callback leaves a material of this type as it is.
    m_typeCombo->SetSelect(selected, kDlgNotify);

    // The mapping is read through another interface of the same material than the texture values
    // below; if the query fails, the box is not filled.
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->Show(*rendering);

    const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material);
    if (!texture)
        return;
    // Taken before UpdateTextureDialog, since building a ramp can spread the cursor positions in
    // the material. A later snapshot would hold the spread positions, and a cancel could not give
    // back the first ones.
    m_saved = std::make_unique<const ProceduralRecord>(ProceduralRecord::Of(*texture));
    // Creates the sliders and spinners of the type, which ShowValues then fills; in the other
    // order it would find null pointers and show nothing.
    UpdateTextureDialog(type);
    ShowValues(*m_saved);

    // Shown silently, so that opening the frame writes nothing.
    m_bumpSlider->SetValue(ToSingle(m_saved->bump), kDlgSilent);
    const auto show = [](const std::array<VYRDlgSpinner*, 3>& spinners, const VYRMathVector& value) {
        spinners[0]->SetValue(ToSingle(value.x), kDlgSilent);
        spinners[1]->SetValue(ToSingle(value.y), kDlgSilent);
        spinners[2]->SetValue(ToSingle(value.z), kDlgSilent);
    };
    show(m_translation, m_saved->translation);
    show(m_rotation, m_saved->rotation);
    // The material stores scaling multiplied by kScalingPercent, so a stored value equal to that
    // constant is shown as 1.
    const VYRMathVector& scaling = m_saved->scaling;
    show(m_scaling, {scaling.x / kScalingPercent, scaling.y / kScalingPercent, scaling.z / kScalingPercent});
}

void VYRRmaRenderingProceduralMaterialFrame::ShowValues(const ProceduralRecord& values) const {
    // Null when the current type's sub-frame has no turbulence check.
    if (m_turbulenceCheck)
        m_turbulenceCheck->SetState(values.turbulence ? kDlgChecked : kDlgUnchecked, kDlgSilent);
    // The order gives the index in m_noiseSliders: amplitude 0, octave 1, lacunarity 2, gain 3,
    // filter width 4. The filter width is converted to its shown form, while the others are shown
    // as stored.
    const std::array<double, kNoiseSliderCount> noise = {values.amplitude, static_cast<double>(values.octave),
                                                         values.lacunarity, values.gain,
                                                         ShownFilterWidth(values.filterWidth)};
    // A type need not have all the sliders; the null entries are skipped. The silent set keeps the
    // display from coming back as a user's change.
    for (int i = 0; i < kNoiseSliderCount; ++i)
        if (m_noiseSliders[i])
            m_noiseSliders[i]->SetValue(ToSingle(noise[i]), kDlgSilent);
    // Indexed like m_patternSpinners: tile width 0 and height 1, mortar width 2 and height 3,
    // decal 4.
    const std::array<double, kPatternSpinnerCount> pattern = {
        values.tile.width, values.tile.height, values.mortar.width, values.mortar.height, values.decal};
    for (int i = 0; i < kPatternSpinnerCount; ++i)
        if (m_patternSpinners[i])
            m_patternSpinners[i]->SetValue(ToSingle(pattern[i]), kDlgSilent);
}
