/*
 * Shows a material's mapping type as icon buttons and its density as a slider that appears for the
 * manual adaptive type alone. A button's index and its VYRMappingType code are the same number, so
 * a plain cast converts either way. Show fills the widgets silently from the material; WriteType
 * and WriteDensity carry the user's choice back. The type must be written before the density,
 * because WriteDensity asks the material, not the icon box, whether the mapping is manual.
 */
#include "classic/MappingBox.h"

#include "common/Arithmetic.h"

namespace {

/// The icon box's buttons in the order of the mapping type codes, from 0.
constexpr struct {
    const char* name;
    const char* icon;
} kButtons[] = {{"planRadioButton", "VYRRbaPlane"},
                {"sphereRadioButton", "VYRRbaSphere"},
                {"cylinderRadioButton", "VYRRbaCylinder"},
                {"cubeRadioButton", "VYRRbaCube"},
                {"automaticRadioButton", "I_RmaAutomatic"},
                {"manualRadioButton", "I_RmaManualMapping"},
                {"uvRadioButton", "VYRRbaUV"}};
// The UV entry stands last, so leaving it out keeps indices 0 to 5 equal to their type codes.
constexpr int kButtonsWithoutUV = 6;

constexpr unsigned kIconBoxStyle = 0x80000, kSliderStyle = 0x140000;
constexpr int kDensitySteps = 7;

} // namespace

MappingBox::MappingBox(VYRDlgFrame* frame, bool withUV)
    : m_label(new VYRDlgLabel(frame, "mappingTypeLabel")),
      m_iconBox(new VYRDlgIconBox(frame, "iconBox", kIconBoxStyle)), m_slider(nullptr) {
    const int count = withUV ? static_cast<int>(std::size(kButtons)) : kButtonsWithoutUV;
    for (int index = 0; index < count; ++index)
        (new VYRDlgPushButton(m_iconBox, kButtons[index].name))->SetIconName(kButtons[index].icon);
    m_slider = new VYRDlgSlider(frame, "manualMappingSlider", kSliderStyle);
    m_slider->SetRange(kLowestDensity, kHighestDensity, kDensitySteps);
}

void MappingBox::PlaceInRow(unsigned justification) const {
    int column = 0;
    for (VYRDialog* widget : {static_cast<VYRDialog*>(m_label), static_cast<VYRDialog*>(m_iconBox),
                              static_cast<VYRDialog*>(m_slider)})
        widget->SetGridConstraints(0, column++, 1, 1, justification);
}

void MappingBox::Show(const VYRIRenderingMaterial& material) const {
    const VYRMappingType type = material.GetMappingType();
    m_iconBox->SetSelect(static_cast<int>(type), kDlgSilent);
    // Set for every type, so that a slider that WriteType reveals later starts from the default
    // and not from a density shown earlier.
    m_slider->SetCurrentValue(kDefaultDensity, kDlgSilent);
    if (type == VYRMappingType::ManualAdaptive)
        m_slider->SetCurrentValue(ShownDensity(material.GetAdaptiveCoefficient()), kDlgSilent);
    ShowSliderFor(type);
}

void MappingBox::WriteType(VYRIRenderingMaterial& material) const {
    const int selected = m_iconBox->GetSelect();
    if (selected < 0)
        return;
    const auto type = static_cast<VYRMappingType>(selected);
    material.SetMappingType(type);
    // The slider's visibility has to follow here as well, since writing the type does not go
    // through Show.
    ShowSliderFor(type);
}

void MappingBox::WriteDensity(VYRIRenderingMaterial& material) const {
    if (material.GetMappingType() == VYRMappingType::ManualAdaptive)
        material.SetAdaptiveCoefficient(Saturated(m_slider->GetCurrentValue()));
}

void MappingBox::SetSensitivity(int sensitivity) const {
    m_iconBox->SetSensitivity(sensitivity);
    m_slider->SetSensitivity(sensitivity);
}

void MappingBox::ShowSliderFor(VYRMappingType type) const {
    m_slider->SetVisibility(type == VYRMappingType::ManualAdaptive ? kDlgShow : kDlgHide);
}
