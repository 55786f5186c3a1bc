/*
 * Shows and edits the material's seven lighting coefficients, its colours and the two links that
 * tie colours together. A coefficient goes from slider or editor through `ShownAs` into the
 * material, and the other widget of the row follows. A picked colour goes through `WriteColor` to
 * the material and the button, then on to the partners that `m_linkState` names. Switching on a
 * link may need a dialog to choose the colour to keep; `LockChoicePanelCB` then completes the
 * link. After a change of `m_linkState`, its value is written back to the material.
 */
#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "common/Session.h"
#include "common/Texts.h"
#include "immersive/SliderCurves.h"

namespace {

using Layout = VYRRmaRenderingBasicMaterialImmLayout;

constexpr const char* kLinkedIcon = "VYRRbaKeepRatioOn_16x16.png";
constexpr const char* kUnlinkedIcon = "VYRRbaKeepRatioOff_16x16.png";
constexpr const char* kWheelPickers =
    "ColorWheel|ColorSquareS|ColorSlidersAndSpinBoxes|ColorPaletteSimpleColors|ColorHistory";
constexpr const char* kSquarePickers =
    "ColorSquareH|ColorSquareS|ColorSquareV|ColorCircle|ColorSlidersAndSpinBoxes|ColorHistory";

constexpr int kWheelPickerLevel = 1;
// One level for all layouts, since it is not a member. `AddColor` reads it while building, so a
// later change does not affect pickers that already exist.
int g_pickerLevel = kWheelPickerLevel;

// The enumerators are the grid's line numbers, so their order is the order of the rows on screen.
enum Line { kAmbient, kDiffuse, kSpecular, kRoughness, kReflectivity, kTransparency, kRefraction };
constexpr int kButtonColumn = 3, kLinkColumn = 4;

} // namespace

void Layout::BuildLighting() {
    // Must come before the rows, because `AddColor` chooses the kind of picker by this level.
    RecordOrReplayLevel("RNDRSHColorParameterColorPicker", g_pickerLevel);
    VYRVidLayGrid* grid = AddSection("Lighting", m_lightingExpander);
    // Sliders count in hundredths: 0 to 100 stands for a coefficient of 0 to 1, and 100 to 300 for
    // a refraction index of 1 to 3.
    constexpr VYRVidCtlSlider::Range kUnit{0, 100, 1, 10}, kIndex{100, 300, 1, 10};

    // Row by row, which is also the order in which the keyboard reaches them.
    AddRow(grid, kAmbient, m_ambient,
           {"Ambient", "ambientEditor", 4, kUnit, &Self::AmbientSliderCB, &Self::AmbientEditorCB,
            "Ambient.png"});
    AddColor(grid, kAmbient, ColorRole::Ambient, "AmbientColor", &Self::AmbientColorCB,
             &Self::AmbientColorPickerCB);
    AddLink(grid, kAmbient, ColorLink::AmbientDiffuse, "AmbientLinkButton", &Self::AmbientLinkButtonCB);

    AddRow(grid, kDiffuse, m_diffuse,
           {"Diffuse", "diffuseEditor", 4, kUnit, &Self::DiffuseSliderCB, &Self::DiffuseEditorCB,
            "Diffuse.png"});
    AddColor(grid, kDiffuse, ColorRole::Diffuse, "DiffuseColor", &Self::DiffuseColorCB,
             &Self::DiffuseColorPickerCB);
    AddLink(grid, kDiffuse, ColorLink::DiffuseSpecular, "DiffuseLinkButton", &Self::DiffuseLinkButtonCB);

    AddRow(grid, kSpecular, m_specular,
           {"Specular", "specularEditor", 4, kUnit, &Self::SpecularSliderCB, &Self::SpecularEditorCB,
            "Specular.png"});
    AddColor(grid, kSpecular, ColorRole::Specular, "SpecularColor", &Self::SpecularColorCB,
             &Self::SpecularColorPickerCB);

    AddRow(grid, kRoughness, m_roughness,
           {"Roughness", "RoughnessEditor", 5, kUnit, &Self::RoughnessSliderCB, &Self::RoughnessEditorCB,
            "Roughness.png"});

    AddRow(grid, kReflectivity, m_reflectivity,
           {"Reflectivity",
            "reflectivityEditor",
            4,
            kUnit,
            &Self::ReflectivitySliderCB,
            &Self::ReflectivityEditorCB,
            "Reflectivity.png",
            {300, 80}});
    // This row has no colour, so the button that opens the reflection dialog takes the colour
    // buttons' column.
    auto* settings = VYRVidCtlButton::CreateThumbnail(grid, "ReflectivityButton", "VYRRbaOpen.png", {20, 20});
    settings->SetTooltip(Text("ReflectivityButton.Tooltip"));
    grid->SetConstraints(settings, {kButtonColumn, kReflectivity});
    Wire(settings, VYRVidCtlButton::Click, &Self::OpenReflectionSettingsDialog);

    AddRow(grid, kTransparency, m_transparency,
           {"Transparency", "transparencyEditor", 5, kUnit, &Self::TransparencySliderCB,
            &Self::TransparencyEditorCB, "Transparency.png"});
    AddColor(grid, kTransparency, ColorRole::Transparency, "TransparencyColor", &Self::TransparencyColorCB,
             &Self::TransparencyColorPickerCB);

    AddRow(grid, kRefraction, m_refraction,
           {"Refraction", "refractionEditor", 4, kIndex, &Self::RefractionSliderCB, &Self::RefractionEditorCB,
            "Refraction.png"});
}

void Layout::AddColor(VYRVidLayGrid* grid, int line, ColorRole role, const VYRString& name, Callback onClick,
                      Callback onPick) {
    // Transparency gets the square pickers at any level.
    const bool hasWheel = g_pickerLevel == kWheelPickerLevel && role != ColorRole::Transparency;
    ColorRow& row = RowOf(role);
    row.button = VYRVidCtlButton::CreateButton(grid, name);
    row.picker =
        new VYRVidCtlColorCompositePicker(grid, name + "Picker", hasWheel ? kWheelPickers : kSquarePickers);
    row.popup = new VYRVidCtlPopup(grid, name + "Popup", row.picker, {55, 10});
    // The popup shares the cell of its button, so that it opens at the row it belongs to.
    grid->SetConstraints(row.popup, {kButtonColumn, line}, kAttachLeft);
    grid->SetConstraints(row.button, {kButtonColumn, line});
    Wire(row.button, VYRVidCtlButton::Click, onClick);
    Wire(row.picker, VYRVidCtlColorCompositePicker::ColorChange, onPick);
}

void Layout::AddLink(VYRVidLayGrid* grid, int line, ColorLink link, const VYRString& name, Callback onClick) {
    auto* button = RowOf(link).button = VYRVidCtlButton::CreateThumbnail(grid, name, kLinkedIcon, {16, 16});
    button->SetTooltip(Text(name + ".Tooltip"));
    // One column wide and two lines high: the button spans the rows of both colours that it links.
    grid->SetConstraints(button, {kLinkColumn, line, 1, 2}, kAttachLeft);
    Wire(button, VYRVidCtlButton::Click, onClick);
}

// Relies on `InitFromMaterial` for a non-null material and for callbacks that are off; otherwise
// filling the rows could write values back.
void Layout::FillLighting() {
    m_lightingExpander->Expand(true);
    for (const CoefficientRow* row : {&m_ambient, &m_diffuse, &m_specular, &m_roughness, &m_reflectivity,
                                      &m_transparency, &m_refraction}) {
        // On newer data a stored roughness of 0.75 is shown as 0.25, with the slider at 25.
        const double shown = ShownAs(*row, (m_material->*row->get)());
        row->Show(shown, Hundredths(shown));
    }
    for (const ColorRole role : kColorRoles) {
        RowOf(role).button->SetBackgroundColor(ToRgba(GetColor(*m_material, role)));
        ShowInPicker(role);
    }
    m_linkState = {m_material->GetColorLinkState()};
    ShowLinks();
}

// Newer data store 1 minus the roughness that the row shows. The conversion is its own inverse.
double Layout::ShownAs(const CoefficientRow& row, double value) const {
    // The row is recognised by its address, so callers must pass the member itself: a copy of
    // `m_roughness` would be shown and written unconverted.
    return &row == &m_roughness && HasTextureSize() ? 1 - value : value;
}

void Layout::WriteFromSlider(const CoefficientRow& row) {
    const double shown = row.slider->GetValue() / 100.0;
    // A slider that merely follows the editor changes nothing: at 35, with 0.35 already in the
    // material, it returns here. Refraction skips this test and is written each time.
    if (&row != &m_refraction && !Differs(shown, ShownAs(row, (m_material->*row.get)())))
        return;
    (m_material->*row.set)(ShownAs(row, shown), Notify::Yes);
    row.editor->SetValue(shown);
}

// The typed value is read first and written last. Should moving the slider raise its own callback,
// that one may write a rounded value, such as 0.35 for 0.354, but the exact one still ends up in
// the material.
void Layout::WriteFromEditor(const CoefficientRow& row) {
    const double shown = row.editor->GetValue();
    row.slider->SetValue(Hundredths(shown));
    (m_material->*row.set)(ShownAs(row, shown), Notify::Yes);
}

// Sets the reference colour as well as the current one, so that the user compares a new choice
// with what the material holds now.
void Layout::ShowInPicker(ColorRole role) {
    const VYRRgba color = ToRgba(GetColor(*m_material, role));
    RowOf(role).picker->SetReferenceColor(color);
    RowOf(role).picker->SetRGBAColor(color);
}

void Layout::OpenPicker(ColorRole role) {
    RowOf(role).popup->SetVisible(true);
    // Only these can have changed behind their picker, through a link.
    if (role != ColorRole::Transparency)
        ShowInPicker(role);
}

// Partners get the colour in the material and on their buttons, but their pickers keep the old one
// until `OpenPicker` refreshes them.
void Layout::WriteFromPicker(ColorRole role) {
    const VYRColor color = FromRgba(RowOf(role).picker->GetRGBAColor());
    WriteColor(role, color);
    for (const ColorRole partner : m_linkState.PartnersOf(role))
        WriteColor(partner, color);
}

void Layout::WriteColor(ColorRole role, VYRColor color) {
    SetColor(*m_material, role, color);
    RowOf(role).button->SetBackgroundColor(ToRgba(color));
}

// While the state is unknown the icons stay as they are, which on a new layout is the linked icon
// from `AddLink`.
void Layout::ShowLinks() {
    if (m_linkState.IsKnown())
        for (const ColorLink link : {ColorLink::AmbientDiffuse, ColorLink::DiffuseSpecular})
            RowOf(link).button->SetIcon(m_linkState.Has(link) ? kLinkedIcon : kUnlinkedIcon);
}

void Layout::ToggleLink(ColorLink link) {
    // While the dialog waits for an answer, further clicks on its link are ignored. Otherwise a
    // second dialog would take the place of the first and its radio buttons.
    if (RowOf(link).lockDialog)
        return;
    // `Toggle` is told whether the link's two colours are already equal. When it returns false,
    // the user has to choose which one to keep.
    if (!m_linkState.Toggle(link,
                            GetColor(*m_material, FirstOf(link)) == GetColor(*m_material, SecondOf(link))))
        OpenLockDialog(link);
    ShowLinks();
    m_material->SetColorLinkState(m_linkState.value);
}

// Leaves the link itself alone: it is set only when the dialog is answered. The number of the link
// in the widget names keeps the two dialogs apart.
void Layout::OpenLockDialog(ColorLink link) {
    LinkRow& row = RowOf(link);
    const VYRString number = std::to_string(static_cast<int>(link));
    auto* grid = new VYRVidLayGrid(this, "LinkChoice" + number);
    grid->SetCellSpacing(link == ColorLink::AmbientDiffuse ? 2 : 1);
    grid->SetConstraints(new VYRVidGPLabel(grid, "Label" + number, Text("ColorChoiceLabel.Title")), {0, 0});

    const auto addChoice = [&](const char* name, ColorRole role, int column,
                               void (Self::*onClick)(ColorLink)) {
        // The catalog counts roles from 1, so the role with the value 0 has the key
        // "ColorChoice1.Title".
        const VYRString key = "ColorChoice" + std::to_string(static_cast<int>(role) + 1) + ".Title";
        auto* radio = new VYRVidCtlRadioButton(grid, name, Text(key));
        grid->SetConstraints(radio, {column, 1});
        Wire(radio, VYRVidCtlButton::Click, [this, onClick, link] { (this->*onClick)(link); });
        return radio;
    };
    row.choiceRadio1 = addChoice("ChoiceRadio1", FirstOf(link), 0, &Self::ChoiceRadio1CB);
    row.choiceRadio2 = addChoice("ChoiceRadio2", SecondOf(link), 1, &Self::ChoiceRadio2CB);
    // One choice is checked from the start, so an answer without any click keeps the link's first
    // colour.
    CheckChoice(link, true);

    auto* dialog =
        new VYRVidFraDialog(this, "LockChoice" + number + "Panel",
                            MessageOr(ClassName(), "ColorLockDialog.Title", "Color Chooser"), kButtonOk, {});
    dialog->SetApplicativeWidget(grid);
    dialog->SetVisible(true);
    // Closing the dialog counts as accepting it: both events apply the checked choice and set the
    // link. If both arrive, the second finds no radio buttons and writes nothing.
    for (const VYREvent event : {VYRVidFraDialog::Accept, VYRVidFraDialog::CloseNotification})
        Wire(dialog, event, [this, link] { LockChoicePanelCB(link); });
    // From here the row owns dialog and grid, and `ToggleLink` sees that the question is open.
    row.lockDialog.Reset(dialog);
    row.lockGrid.Reset(grid);
}

// Sets both buttons explicitly, so exactly one is checked after each call. Before both exist, the
// call does nothing.
void Layout::CheckChoice(ColorLink link, bool first) {
    const LinkRow& row = RowOf(link);
    if (row.choiceRadio1 && row.choiceRadio2) {
        row.choiceRadio1->SetChecked(first);
        row.choiceRadio2->SetChecked(!first);
    }
}

// The colours are read as they are now: the other link's dialog may have changed them since this one
// opened.
void Layout::LockChoicePanelCB(ColorLink link) {
    LinkRow& row = RowOf(link);
    // A dialog already handled has given its radio buttons back: its choice is in the material.
    if (row.choiceRadio1 && row.choiceRadio2) {
        const ColorRole kept = row.choiceRadio1->IsChecked() ? FirstOf(link) : SecondOf(link);
        // `m_linkState` is asked which colours give way before the link is set, so its answer
        // rests on the links as they were until now.
        for (const ColorRole role : m_linkState.OverwrittenBy(link, kept))
            WriteColor(role, GetColor(*m_material, kept));
        m_linkState.Set(link, true);
        ShowLinks();
        m_material->SetColorLinkState(m_linkState.value);
    }
    // The radio buttons are children of the grid, so their pointers must not outlive it. Their
    // being null also marks the dialog as handled, and the emptied `lockDialog` lets `ToggleLink`
    // respond again.
    row.lockDialog.Reset();
    row.lockGrid.Reset();
    row.choiceRadio1 = row.choiceRadio2 = nullptr;
}
