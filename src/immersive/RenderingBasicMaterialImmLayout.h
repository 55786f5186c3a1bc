#pragma once

#include "common/Arithmetic.h"
#include "common/ColorLinks.h"
#include "common/Module.h"
#include "host/widgets/immersive/Windows.h"
#include "immersive/BasicSnapshot.h"

/// The immersive editor of a basic material: a lighting and a texture section. Each change of a widget
/// is written into the material at once, under the rendering lock.
///
/// Its concerns are in RenderingBasicMaterialImmLayout.cpp and the files beside it whose names end in
/// Lighting, Texture, Placement and Reflection.
class VYRRmaRenderingBasicMaterialImmLayout : public VYRVidLayStack {
    RMA_CLASS(VYRRmaRenderingBasicMaterialImmLayout, VYRVidLayStack)
    /// Builds the widgets without filling them. With a null material they do nothing.
    VYRRmaRenderingBasicMaterialImmLayout(VYRCommand* father, const VYRString& name,
                                          VYRIPlasticMaterial* material);
    ~VYRRmaRenderingBasicMaterialImmLayout() override;

    /// Fills the widgets. The first call also saves the values that `CancelChanges` writes back.
    void InitFromMaterial();
    void CancelChanges();
    void CloseReflectionDialog() { m_reflection.reset(); }
    /// Gives the material another texture, or none. Returns 1 when callbacks are off and nothing was done.
    int TextureUpdate(VYRIPLMDmtDocument* document);

private:
    using Self = VYRRmaRenderingBasicMaterialImmLayout;
    using Material = VYRIPlasticMaterial;
    using Callback = void (Self::*)();

    /// A value shown by a slider and by an editor.
    struct Row {
        VYRVidCtlSlider* slider = nullptr;
        VYRVidCtlEditor* editor = nullptr;
        void Show(double value, int position) const;
    };
    /// A row whose slider holds a value of the material in hundredths.
    struct CoefficientRow : Row {
        CoefficientRow(double (Material::*getter)() const, void (Material::*setter)(double, Notify))
            : get(getter), set(setter) {}
        double (Material::*get)() const;
        void (Material::*set)(double, Notify);
    };
    /// What a row is built from. Its label, slider and tooltip are named after the `stem`.
    struct RowSpec {
        const char* stem;
        const char* editorName;
        int editorWidth;
        VYRVidCtlSlider::Range range;
        Callback onSlider, onEditor;
        const char* tooltipImage = "";
        VYRSize tooltipImageSize{300, 76};
        /// Follows the tooltip's title, and is the last of the parameters of its short help.
        VYRUnicodeString unit = {};
        VYRListValVYRUnicodeString helpParameters = {};
    };
    struct ColorRow {
        VYRVidCtlButton* button = nullptr;
        VYRVidCtlColorCompositePicker* picker = nullptr;
        VYRVidCtlPopup* popup = nullptr;
    };
    /// A link's button and, while it asks which colour to keep, its lock dialog. Each dialog has its own
    /// choice, so that both can be open at once.
    struct LinkRow {
        VYRVidCtlButton* button = nullptr;
        VYROwned<VYRVidFraDialog> lockDialog;
        VYROwned<VYRVidLayGrid> lockGrid;
        /// Keep the link's first colour, or its second.
        VYRVidCtlRadioButton *choiceRadio1 = nullptr, *choiceRadio2 = nullptr;
    };
    /// A position row also remembers where the layout put its slider, so that the slider tells the
    /// user's moves from the layout's own, whatever the step and wherever the texture stands between steps.
    struct PositionRow : Row {
        int placed = 0;
        void Show(double value, int position) {
            editor->SetValue(value);
            Place(position);
        }
        void Place(int position) {
            slider->SetValue(position);
            placed = slider->GetValue();
        }
    };
    struct CheckRow {
        bool (Material::*get)() const;
        void (Material::*set)(bool, Notify);
        VYRVidCtlCheckBox* box = nullptr;
    };

    /// The widgets of the reflection dialog, which go with it.
    struct ReflectionWidgets {
        VYROwned<VYRVidFraDialog> dialog;
        VYRVidGPSquare* preview = nullptr;
        VYRRbaImageDocImmSelector* mapEditor = nullptr;
        VYRVidCtlImageAndLabelCombo* typeCombo = nullptr;
        CoefficientRow width{&Material::GetReflectionWidth, &Material::SetReflectionWidth};
        CoefficientRow height{&Material::GetReflectionHeight, &Material::SetReflectionHeight};
    };

    // What all sections use.
    static VYRUnicodeString Text(const VYRString& key, const VYRListValVYRUnicodeString& parameters = {});
    /// A label whose text is the catalog's for its name.
    static VYRVidGPLabel* Label(VYRCommand* father, const VYRString& name);
    /// The same at the head of a row, as wide as the others so that all rows of both sections line up.
    static VYRVidGPLabel* RowLabel(VYRCommand* father, const VYRString& name);
    /// The callback runs under the rendering lock, and only with a material and while callbacks are on.
    void Wire(VYRCommand* widget, VYREvent event, Callback callback) {
        Wire(widget, event, [this, callback] { (this->*callback)(); });
    }
    void Wire(VYRCommand* widget, VYREvent event, std::function<void()> action);
    VYRVidLayGrid* AddSection(const VYRString& stem, VYRVidCtlExpander*& expander);
    void AddRow(VYRVidLayGrid* grid, int line, Row& row, const RowSpec& spec);
    bool Differs(double a, double b) const { return std::abs(a - b) > m_tolerance; }
    bool HasTextureSize() const { return m_version >= kVersionWithTextureSize; }

    // The lighting section.
    void BuildLighting();
    void AddColor(VYRVidLayGrid* grid, int line, ColorRole role, const VYRString& name, Callback onClick,
                  Callback onPick);
    void AddLink(VYRVidLayGrid* grid, int line, ColorLink link, const VYRString& name, Callback onClick);
    void FillLighting();
    double ShownAs(const CoefficientRow& row, double value) const;
    void WriteFromSlider(const CoefficientRow& row);
    void WriteFromEditor(const CoefficientRow& row);
    ColorRow& RowOf(ColorRole role) { return m_colors[static_cast<int>(role)]; }
    LinkRow& RowOf(ColorLink link) {
        return link == ColorLink::AmbientDiffuse ? m_ambientLink : m_diffuseLink;
    }
    void ShowInPicker(ColorRole role);
    void OpenPicker(ColorRole role);
    void WriteFromPicker(ColorRole role);
    void WriteColor(ColorRole role, VYRColor color);
    void ShowLinks();
    void ToggleLink(ColorLink link);
    void OpenLockDialog(ColorLink link);

    void AmbientSliderCB() { WriteFromSlider(m_ambient); }
    void DiffuseSliderCB() { WriteFromSlider(m_diffuse); }
    void SpecularSliderCB() { WriteFromSlider(m_specular); }
    void RoughnessSliderCB() { WriteFromSlider(m_roughness); }
    void ReflectivitySliderCB() { WriteFromSlider(m_reflectivity); }
    void TransparencySliderCB() { WriteFromSlider(m_transparency); }
    void RefractionSliderCB() { WriteFromSlider(m_refraction); }
    void AmbientEditorCB() { WriteFromEditor(m_ambient); }
    void DiffuseEditorCB() { WriteFromEditor(m_diffuse); }
    void SpecularEditorCB() { WriteFromEditor(m_specular); }
    void RoughnessEditorCB() { WriteFromEditor(m_roughness); }
    void ReflectivityEditorCB() { WriteFromEditor(m_reflectivity); }
    void TransparencyEditorCB() { WriteFromEditor(m_transparency); }
    void RefractionEditorCB() { WriteFromEditor(m_refraction); }
    void AmbientColorCB() { OpenPicker(ColorRole::Ambient); }
    void DiffuseColorCB() { OpenPicker(ColorRole::Diffuse); }
    void SpecularColorCB() { OpenPicker(ColorRole::Specular); }
    void TransparencyColorCB() { OpenPicker(ColorRole::Transparency); }
    void AmbientColorPickerCB() { WriteFromPicker(ColorRole::Ambient); }
    void DiffuseColorPickerCB() { WriteFromPicker(ColorRole::Diffuse); }
    void SpecularColorPickerCB() { WriteFromPicker(ColorRole::Specular); }
    void TransparencyColorPickerCB() { WriteFromPicker(ColorRole::Transparency); }
    void AmbientLinkButtonCB() { ToggleLink(ColorLink::AmbientDiffuse); }
    void DiffuseLinkButtonCB() { ToggleLink(ColorLink::DiffuseSpecular); }
    void ChoiceRadio1CB(ColorLink link) { CheckChoice(link, true); }
    void ChoiceRadio2CB(ColorLink link) { CheckChoice(link, false); }
    void CheckChoice(ColorLink link, bool first);
    void LockChoicePanelCB(ColorLink link);

    // The texture section: image, mapping, repeat, flip and size.
    void BuildTexture();
    VYRVidWidget* BuildMappingButtons(VYRVidLayGrid* grid);
    VYRVidWidget* BuildTextureButtons(VYRVidLayGrid* grid);
    VYRVidWidget* BuildSizeButtons(VYRVidLayGrid* grid);
    void FillTexture();
    void FillSize();
    void ShowSize(double width, double height);
    void ShowUnknownSize();
    void ShowDensity(const VYRIRenderingMaterial& material);
    void EnableTextureWidgets();
    void WriteFromCheckBox(const CheckRow& row) { (m_material->*row.set)(row.box->IsChecked(), Notify::Yes); }
    static int GetComboIndexFromMappingType(const VYRVidCtlImageAndLabelCombo& combo, VYRMappingType type);
    static VYRMappingType GetMappingTypeFromComboIndex(const VYRVidCtlImageAndLabelCombo& combo, int line);

    void TextureEditorCB() { TextureUpdate(m_textureEditor->GetImage()); }
    void TypeComboCB();
    void AdaptivSliderCB();
    void RepeatUCheckBoxCB() { WriteFromCheckBox(m_repeatU); }
    void RepeatVCheckBoxCB() { WriteFromCheckBox(m_repeatV); }
    void FlipUCheckBoxCB() { WriteFromCheckBox(m_flipU); }
    void FlipVCheckBoxCB() { WriteFromCheckBox(m_flipV); }

    // The texture section: scale, ratio, position, orientation and bump.
    void BuildPlacement(VYRVidLayGrid* grid, int firstLine);
    void FillPlacement();
    PositionRow& RowOf(const TextureAxis& axis) { return &axis == &kAxisU ? m_positionU : m_positionV; }
    double StoredPerShownScale() const { return HasTextureSize() ? 1 : kPercent; }
    double MillimetresPerTranslation(const TextureAxis& axis) const;
    double PositionOf(const TextureAxis& axis) const;
    void WritePosition(const TextureAxis& axis, double millimetres);
    void WriteAxisScale(const TextureAxis& axis, double stored);
    void WriteScale(double shown);
    void PositionFromSlider(const TextureAxis& axis);
    void PositionFromEditor(const TextureAxis& axis);
    void ResetPosition(const TextureAxis& axis);
    void WriteBump(double bump);

    void ScaleSliderCB();
    void ScaleEditorCB();
    void ScaleResetCB();
    void ScaleRatioSliderCB();
    void ScaleRatioEditorCB();
    void ScaleRatioResetCB();
    void PositionUSliderCB() { PositionFromSlider(kAxisU); }
    void PositionVSliderCB() { PositionFromSlider(kAxisV); }
    void PositionUEditorCB() { PositionFromEditor(kAxisU); }
    void PositionVEditorCB() { PositionFromEditor(kAxisV); }
    void PositionUResetCB() { ResetPosition(kAxisU); }
    void PositionVResetCB() { ResetPosition(kAxisV); }
    void OrientationSliderCB();
    void OrientationEditorCB();
    void OrientationResetCB();
    void BumpSliderCB();
    void BumpEditorCB() { WriteBump(m_bump.editor->GetValue()); }
    void BumpResetCB() { WriteBump(0); }

    // The reflection dialog.
    /// Null once the dialog is closed, or gone by itself: nothing reaches the widgets of a closed dialog.
    ReflectionWidgets* ReflectionIfOpen() {
        return m_reflection && m_reflection->dialog ? &*m_reflection : nullptr;
    }
    void OpenReflectionSettingsDialog();
    VYRVidWidget* BuildReflectionGrid(ReflectionWidgets& open);
    void ShowReflectionRows(const ReflectionWidgets& open, VYRReflectionType type);
    void WriteReflection(CoefficientRow ReflectionWidgets::*row, bool fromSlider);
    void UpdateReflectivityPreview(double width, double height);

    void ReflectionMapEditorCB();
    void ReflectionTypeComboCB();
    void WidthSliderCB() { WriteReflection(&ReflectionWidgets::width, true); }
    void HeightSliderCB() { WriteReflection(&ReflectionWidgets::height, true); }
    void WidthEditorCB() { WriteReflection(&ReflectionWidgets::width, false); }
    void HeightEditorCB() { WriteReflection(&ReflectionWidgets::height, false); }
    void ReflectivityImagePanelCloseCB() { CloseReflectionDialog(); }

    VYRIPlasticMaterial_var m_material;
    const int m_version;
    const double m_tolerance = VYRGetDefaultTolerance();
    bool m_callbacksEnabled = true;
    std::optional<BasicSnapshot> m_snapshot;

    VYRVidCtlExpander* m_lightingExpander = nullptr;
    CoefficientRow m_ambient{&Material::GetAmbientCoefficient, &Material::SetAmbientCoefficient};
    CoefficientRow m_diffuse{&Material::GetDiffuseCoefficient, &Material::SetDiffuseCoefficient};
    CoefficientRow m_specular{&Material::GetSpecularCoefficient, &Material::SetSpecularCoefficient};
    CoefficientRow m_roughness{&Material::GetRoughness, &Material::SetRoughness};
    CoefficientRow m_reflectivity{&Material::GetReflectivityCoefficient,
                                  &Material::SetReflectivityCoefficient};
    CoefficientRow m_transparency{&Material::GetTransparencyCoefficient,
                                  &Material::SetTransparencyCoefficient};
    CoefficientRow m_refraction{&Material::GetRefractionIndex, &Material::SetRefractionIndex};
    std::array<ColorRow, kColorRoles.size()> m_colors;
    LinkRow m_ambientLink, m_diffuseLink;
    ColorLinkState m_linkState;

    std::optional<ReflectionWidgets> m_reflection;

    VYRVidCtlExpander* m_textureExpander = nullptr;
    VYRRbaImageDocImmSelector* m_textureEditor = nullptr;
    VYRVidCtlImageAndLabelCombo* m_mappingCombo = nullptr;
    VYRVidCtlSlider* m_adaptivSlider = nullptr;
    CheckRow m_repeatU{&Material::GetRepeatU, &Material::SetRepeatU};
    CheckRow m_repeatV{&Material::GetRepeatV, &Material::SetRepeatV};
    CheckRow m_flipU{&Material::GetFlipU, &Material::SetFlipU};
    CheckRow m_flipV{&Material::GetFlipV, &Material::SetFlipV};
    VYRVidCtlLineEditor *m_sizeWidth = nullptr, *m_sizeHeight = nullptr;
    Row m_scale, m_ratio, m_orientation, m_bump;
    PositionRow m_positionU, m_positionV;
    /// The widgets that are usable only while there is a texture.
    std::vector<VYRVidWidget*> m_textureWidgets;
    double m_sizeFactor = 1;
    /// Where the two sliders stand for the material's scale and ratio, before rounding.
    double m_lastScalePosition = 0, m_lastRatioPosition = 0;
    VYRIPLMDmtDocument_var m_currentTexture;
};
