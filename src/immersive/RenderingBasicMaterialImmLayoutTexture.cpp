/*
 * Builds and fills the texture section of the layout and reacts when the user picks another image
 * or mapping. BuildTexture lays out the lines and leaves those from the fifth on to
 * BuildPlacement; FillTexture then copies the material into the widgets. The current texture is
 * shared state: it decides which widgets are enabled and which physical size is shown, so it is
 * set before either is worked out. The size factor found while filling is what the placement rows
 * use for their conversions.
 */
#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "immersive/DisplayUnits.h"

#include <charconv>

namespace {

using Layout = VYRRmaRenderingBasicMaterialImmLayout;

// One line of the mapping combo: the key of its text, its icon and the mapping it stands for.
struct MappingLine {
    const char* key;
    const char* icon;
    VYRMappingType type;
};

// The table order is the order of the combo lines. Lookups in both directions go through the
// translated text and not the index, so no two entries may have the same text.
constexpr MappingLine kMappingLines[] = {
    {"PlanarMapping.Title", "VYRRbaPlane.png", VYRMappingType::Planar},
    {"SphericalMapping.Title", "VYRRbaSphere.png", VYRMappingType::Spherical},
    {"FiniteCylindricalMapping.Title", "VYRRbaCylinder.png", VYRMappingType::FiniteCylindrical},
    {"InfiniteCylindricalMapping.Title", "VYRRbaInfiniteCylinder.png", VYRMappingType::InfiniteCylindrical},
    {"CubicalMapping.Title", "VYRRbaCube.png", VYRMappingType::Cubical},
    {"AutoAdaptivMapping.Title", "I_RmaAutomatic.png", VYRMappingType::AutomaticAdaptive},
    {"ManualAdaptivMapping.Title", "I_RmaManualMapping.png", VYRMappingType::ManualAdaptive},
    {"UVMapping.Title", "VYRRbaUV.png", VYRMappingType::UV},
};

/// The side, in millimetres, of every texture of data that have no texture size.
constexpr double kImplicitSize = 100;

/// As "%.2f" gives it, in every locale.
VYRUnicodeString WithTwoDecimals(double value) {
    // The largest double has 309 digits before the point; with a sign, the point and two decimals
    // that makes 313 characters, and the array holds 316. std::to_chars writes no terminator, so
    // the last element is kept out of its range and the zeros set at the start end the text. A
    // value that is not finite gives 0.00.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> text{};
    std::to_chars(text.data(), &text.back(), Finite(value).value_or(0), std::chars_format::fixed, 2);
    return text.data();
}

/// Nothing for an image without a physical size.
std::optional<VYRExtent> PhysicalSizeOf(const VYRIPLMDmtDocument* document) {
    const auto infos = VYRRbaImageServices::GiveImageInfos(document);
    // Written as a negated positive test so that a NaN side would be refused too. FillSize can
    // therefore divide by the longer side.
    if (!infos || !(infos->width > 0 && infos->height > 0))
        return std::nullopt;
    return VYRExtent{infos->width, infos->height};
}

} // namespace

void Layout::BuildTexture() {
    VYRVidLayGrid* grid = AddSection("Texture", m_textureExpander);
    grid->SetConstraints(RowLabel(grid, "TextureText"), {0, 0});
    m_textureEditor = new VYRRbaImageDocImmSelector(grid, "TextureEditor");
    grid->SetConstraints(m_textureEditor, {1, 0, 4}, kAttachAll);
    Wire(m_textureEditor, VYRRbaImageDocImmSelector::EditModify, &Self::TextureEditorCB);

    grid->SetConstraints(BuildMappingButtons(grid), {0, 1, 4});
    grid->SetConstraints(BuildTextureButtons(grid), {0, 2, 4});
    grid->SetConstraints(BuildSizeButtons(grid), {0, 3, 4});
    BuildPlacement(grid, 4);
}

VYRVidWidget* Layout::BuildMappingButtons(VYRVidLayGrid* grid) {
    auto* stack = new VYRVidLayStack(grid, "MappingButtons", VYRVidOrientation::Horizontal);
    stack->Add(RowLabel(grid, "MappingText"));
    m_mappingCombo = new VYRVidCtlImageAndLabelCombo(grid, "TypeCombo", 9);
    for (const MappingLine& line : kMappingLines)
        m_mappingCombo->AppendLine(Text(line.key), line.icon);
    // Planar is only the starting choice; FillTexture replaces it when the material offers the
    // rendering interface.
    m_mappingCombo->SetSelect(GetComboIndexFromMappingType(*m_mappingCombo, VYRMappingType::Planar));
    m_adaptivSlider = new VYRVidCtlSlider(grid, "AdaptivSlider", {kLowestDensity, kHighestDensity, 1, 2});
    stack->Add(m_mappingCombo);
    stack->Add(m_adaptivSlider);
    Wire(m_mappingCombo, VYRVidCtlImageAndLabelCombo::ComboSelect, &Self::TypeComboCB);
    Wire(m_adaptivSlider, VYRVidCtlSlider::ValueChanged, &Self::AdaptivSliderCB);
    // The stack is registered as a whole, so the label, combo and slider follow the texture
    // through one entry.
    m_textureWidgets.push_back(stack);
    return stack;
}

VYRVidWidget* Layout::BuildTextureButtons(VYRVidLayGrid* grid) {
    auto* stack = new VYRVidLayStack(grid, "TextureButtons", VYRVidOrientation::Horizontal);
    // The check box is created into the row that is passed in, which lets FillTexture go over the
    // same four rows to set their states.
    const auto addBox = [&](CheckRow& row, const VYRString& name, Callback onClick) {
        row.box = new VYRVidCtlCheckBox(grid, name, Text(name + ".Title"));
        stack->Add(row.box);
        Wire(row.box, VYRVidCtlButton::Click, onClick);
    };
    stack->Add(RowLabel(grid, "RepeatText"));
    addBox(m_repeatU, "RepeatUCheckBox", &Self::RepeatUCheckBoxCB);
    addBox(m_repeatV, "RepeatVCheckBox", &Self::RepeatVCheckBoxCB);
    stack->Add(Label(grid, "FlipText"));
    addBox(m_flipU, "FlipUCheckBox", &Self::FlipUCheckBoxCB);
    addBox(m_flipV, "FlipVCheckBox", &Self::FlipVCheckBoxCB);
    m_textureWidgets.push_back(stack);
    return stack;
}

// Unlike the other two button stacks, this one is not added to m_textureWidgets;
// EnableTextureWidgets handles the two size fields by name.
VYRVidWidget* Layout::BuildSizeButtons(VYRVidLayGrid* grid) {
    auto* stack = new VYRVidLayStack(grid, "SizeButtons", VYRVidOrientation::Horizontal);
    stack->Add(RowLabel(grid, "SizeText"));
    stack->Add(m_sizeWidth = new VYRVidCtlLineEditor(grid, "sizeEditor", 6));
    stack->Add(new VYRVidGPLabel(grid, "SeparatorText", " x "));
    stack->Add(m_sizeHeight = new VYRVidCtlLineEditor(grid, "SizeHeight", 6));
    stack->Add(new VYRVidGPLabel(grid, "EndText", DisplayUnits().LengthText()));
    return stack;
}

// Finds the table entry for the type, then the combo line that carries its text. The result is -1
// when the type has no entry or the combo has no such line.
int Layout::GetComboIndexFromMappingType(const VYRVidCtlImageAndLabelCombo& combo, VYRMappingType type) {
    const auto* mapping = std::ranges::find(kMappingLines, type, &MappingLine::type);
    for (int line = 0; mapping != std::end(kMappingLines) && line < combo.GetLineCount(); ++line)
        if (combo.GetLabel(line) == Text(mapping->key))
            return line;
    return -1;
}

// A label that matches no entry counts as planar, so the caller always gets a usable mapping.
VYRMappingType Layout::GetMappingTypeFromComboIndex(const VYRVidCtlImageAndLabelCombo& combo, int line) {
    for (const MappingLine& mapping : kMappingLines)
        if (combo.GetLabel(line) == Text(mapping.key))
            return mapping.type;
    return VYRMappingType::Planar;
}

void Layout::FillTexture() {
    // Set first, because enabling the widgets and FillSize both read this member.
    m_currentTexture = m_material->GetTextureImage();
    m_textureEditor->SetImage(m_currentTexture);
    if (m_currentTexture)
        m_textureExpander->Expand(true);
    EnableTextureWidgets();

    // The mapping and its density need the rendering interface, and a material without it leaves
    // them as built. For versions that still have a size coefficient, that coefficient becomes the
    // size factor; for later ones FillSize takes care of it.
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material)) {
        m_mappingCombo->SetSelect(GetComboIndexFromMappingType(*m_mappingCombo, rendering->GetMappingType()));
        ShowDensity(*rendering);
        if (m_version < kVersionWithoutSizeCoefficient)
            m_sizeFactor = rendering->GetSizeCoefficient();
    }
    for (const CheckRow* row : {&m_repeatU, &m_repeatV, &m_flipU, &m_flipV})
        row->box->SetChecked((m_material->*row->get)());
    FillSize();
}

// Older versions leave the fields untouched. Later data without a texture size show the implicit
// square, and data with one show the image's proportions scaled to it.
void Layout::FillSize() {
    if (m_version < kVersionWithoutSizeCoefficient)
        return;
    if (!HasTextureSize())
        return ShowSize(kImplicitSize, kImplicitSize);
    m_sizeFactor = m_material->GetTextureSize().value_or(0);
    const auto image = PhysicalSizeOf(m_currentTexture);
    if (!image)
        return ShowUnknownSize();
    // The texture size is the length of the longer side. An image of 200 by 100 with a texture
    // size of 300 gives a scale of 1.5 and is shown as 300 by 150, before conversion to the
    // display unit.
    const double scale = m_sizeFactor / std::max(image->width, image->height);
    ShowSize(image->width * scale, image->height * scale);
}

void Layout::ShowSize(double width, double height) {
    const DisplayUnits units;
    m_sizeWidth->SetText(WithTwoDecimals(units.ShownLength(width)));
    m_sizeHeight->SetText(WithTwoDecimals(units.ShownLength(height)));
}

void Layout::ShowUnknownSize() {
    m_sizeWidth->SetText("100.0");
    m_sizeHeight->SetText("100.0");
}

// The slider is visible only for the manual adaptive mapping, but its value is set in every case,
// so it is right as soon as it appears.
void Layout::ShowDensity(const VYRIRenderingMaterial& material) {
    m_adaptivSlider->SetVisible(material.GetMappingType() == VYRMappingType::ManualAdaptive);
    m_adaptivSlider->SetValue(ShownDensity(material.GetAdaptiveCoefficient()));
}

void Layout::EnableTextureWidgets() {
    for (VYRVidWidget* widget : m_textureWidgets)
        widget->SetEnabled(m_currentTexture);
    if (!m_currentTexture) {
        m_sizeWidth->SetEnabled(false);
        m_sizeHeight->SetEnabled(false);
    }
}

void Layout::TypeComboCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material)) {
        rendering->SetMappingType(GetMappingTypeFromComboIndex(*m_mappingCombo, m_mappingCombo->GetSelect()));
        // Read back from the material after the write, so the slider appears or disappears with
        // the new mapping.
        ShowDensity(*rendering);
    }
}

void Layout::AdaptivSliderCB() {
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material);
    // Checking the mapping keeps a value that ShowDensity sets under another mapping from being
    // written back.
    if (rendering && rendering->GetMappingType() == VYRMappingType::ManualAdaptive)
        rendering->SetAdaptiveCoefficient(m_adaptivSlider->GetValue());
}

// Returns 1 when callbacks are off or there is no material, and 0 otherwise, also when the image
// is the one already in place. A null document removes the texture and turns the material back to
// the basic type.
int Layout::TextureUpdate(VYRIPLMDmtDocument* document) {
    if (!m_callbacksEnabled || !m_material)
        return 1;
    // The lock object lives until the function returns, so it spans all the writes to the material
    // below.
    const VYRRdgRenderLock lock;
    if (m_currentTexture && m_currentTexture->IsEqual(document))
        return 0;
    m_material->SetMaterialType(document ? VYRMaterialType::Textured : VYRMaterialType::Basic, Notify::Yes);
    m_material->SetTextureImage(document);
    m_currentTexture = document;
    m_textureEditor->SetImage(document);

    // A new image brings its own size: 200 by 100 is shown as such and stored as 200, the longer
    // side. Without a physical size the stored texture size is left as it was.
    if (const auto image = PhysicalSizeOf(document); image && HasTextureSize()) {
        ShowSize(image->width, image->height);
        m_material->SetTextureSize(std::max(image->width, image->height), Notify::Yes);
    } else if (HasTextureSize()) {
        ShowUnknownSize();
    }
    EnableTextureWidgets();
    return 0;
}
