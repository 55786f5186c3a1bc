#pragma once

#include "classic/ColorEdition.h"
#include "common/Module.h"
#include "host/widgets/dialog/Dialog.h"
#include "preview/AttachedPreview.h"

class VYRViewer;
class VYRRmaReflectivityDlg;

/// The classic frame of a material's lighting: luminosity, contrast, shininess and its sharpness,
/// reflectivity, transparency and refraction, each on a slider; the ambient, diffuse, specular and
/// filter colours, each on a swatch that opens a colour editor; the two links of the colours; and a
/// button that opens the reflectivity dialog and shows the reflection image. With "MAT_ADVANCED_UI" set
/// when it is built, five small viewers show one aspect of the material each.
///
/// Every change is written into the material at once, with notification and without the rendering lock.
/// The frame fills its widgets once, when it is built; the editor dialog that holds it restores the
/// lighting on Cancel. Its concerns are in RenderingLightingFrame.cpp and the files beside it whose
/// names end in Colors and Reflection.
class VYRRmaRenderingLightingFrame : public VYRDlgFrame {
    RMA_CLASS(VYRRmaRenderingLightingFrame, VYRDlgFrame)
    /// The frame is always named "VYRRmaRenderingLightingFrame", and framed. With a null material it
    /// stays empty and untitled.
    VYRRmaRenderingLightingFrame(VYRDialog* father, const VYRString& name, unsigned style,
                                 VYRIPlasticMaterial* material);
    ~VYRRmaRenderingLightingFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;
    /// Redraws the mapping manipulators of the current editor.
    void UpdateVisu();
    /// Shows a thumbnail of the image of that name on the reflection button; none for an empty name or
    /// an image that cannot be found or read.
    void ReflectivityButtonPreviewUpdate(VYRUnicodeString name);

private:
    using Self = VYRRmaRenderingLightingFrame;
    using Material = VYRIPlasticMaterial;
    using Callback = void (Self::*)();

    /// A value of the material on a slider, which shows it as it is stored.
    struct SliderRow {
        const char* label;
        const char* name;
        double (Material::*get)() const;
        void (Material::*set)(double, Notify);
        double minimum, maximum;
        int steps;
        /// Whether a change redraws the mapping manipulators.
        bool updatesVisu;
        const char* callbackName;
        VYRDlgLabel* labelWidget = nullptr;
        VYRRbaScalarSlider* slider = nullptr;
    };
    struct ColorRow {
        VYRRbaCheckButton* swatch = nullptr;
        VYRColor color;
    };
    /// A small viewer of one aspect of the material, in advanced mode.
    struct AspectViewer {
        /// 1 for the luminosity row, and so on down to 5 for the reflectivity row.
        int aspect = 0;
        VYRViewer* viewer = nullptr;
        std::unique_ptr<AttachedPreview> preview;
    };

    // Construction and filling.
    void Build();
    void InitDialog();
    VYRRbaScalarSlider* AddSlider(SliderRow& row, Callback callback);
    void AddSwatch(ColorRole role, const VYRString& name, Callback onEdit);
    VYRRbaPushButton* AddLinkButton(const VYRString& name, Callback onActivate);
    void AddAspectViewer(int aspect, const VYRString& name);
    VYRDlgLabel* AddIcon(const VYRString& name, const VYRString& icon);
    void Layout();
    void ShowPreviews();

    // The sliders.
    void WriteFromSlider(const SliderRow& row);
    void LuminosityModifiedCB() { WriteFromSlider(m_luminosity); }
    void ContrastModifiedCB() { WriteFromSlider(m_contrast); }
    void ShininessModifiedCB() { WriteFromSlider(m_shininess); }
    void ShininessExpModifiedCB() { WriteFromSlider(m_shininessExp); }
    void ReflectivityModifiedCB() { WriteFromSlider(m_reflectivity); }
    void TransparencyModifiedCB() { WriteFromSlider(m_transparency); }
    void RefractionModifiedCB() { WriteFromSlider(m_refraction); }

    // The colours and their links.
    ColorRow& RowOf(ColorRole role) { return m_colors[static_cast<int>(role)]; }
    std::array<VYRColor, kColorRoles.size()> Colors() const;
    void WriteColor(ColorRole role, VYRColor color);
    void OpenColorEditor(ColorRole role);
    void TakePickedColor(ColorRole role);
    void CloseColorEditor(ColorRole role, bool keep);
    void EndColorEdition();

    void AmbientColorEditCB() { OpenColorEditor(ColorRole::Ambient); }
    void DiffuseColorEditCB() { OpenColorEditor(ColorRole::Diffuse); }
    void SpecularColorEditCB() { OpenColorEditor(ColorRole::Specular); }
    void TransparencyColorEditCB() { OpenColorEditor(ColorRole::Transparency); }
    void AmbientColorEditModifyCB() { TakePickedColor(ColorRole::Ambient); }
    void DiffuseColorEditModifyCB() { TakePickedColor(ColorRole::Diffuse); }
    void SpecularColorEditModifyCB() { TakePickedColor(ColorRole::Specular); }
    void TransparencyColorEditModifyCB() { TakePickedColor(ColorRole::Transparency); }
    void AmbientColorEditOKCB() { CloseColorEditor(ColorRole::Ambient, true); }
    void DiffuseColorEditOKCB() { CloseColorEditor(ColorRole::Diffuse, true); }
    void SpecularColorEditOKCB() { CloseColorEditor(ColorRole::Specular, true); }
    void TransparencyColorEditOKCB() { CloseColorEditor(ColorRole::Transparency, true); }
    void AmbientColorEditCancelCB() { CloseColorEditor(ColorRole::Ambient, false); }
    void DiffuseColorEditCancelCB() { CloseColorEditor(ColorRole::Diffuse, false); }
    void SpecularColorEditCancelCB() { CloseColorEditor(ColorRole::Specular, false); }
    void TransparencyColorEditCancelCB() { CloseColorEditor(ColorRole::Transparency, false); }

    VYRRbaPushButton* LinkButton(ColorLink link) const {
        return link == ColorLink::AmbientDiffuse ? m_ambientLinkButton : m_diffuseLinkButton;
    }
    void ShowLink(ColorLink link, bool linked);
    void ToggleLink(ColorLink link);
    void AmbientLinkModifiedCB();
    void DiffuseLinkModifiedCB();
    void OnLockColorDiaOKNotification(const VYRNotification& notification);
    void OnLockColorDiaCloseNotification(const VYRNotification& notification);

    // The reflection.
    void ReflectionCustomEditCB();
    void OnReflectivityDiaOKNotification(const VYRNotification& notification);
    void OnReflectivityDiaCLOSENotification(const VYRNotification& notification);
    void CloseReflectivityDialog(const VYRNotification& notification);
    void RemoveReflectionThumbnail();

    VYRIPlasticMaterial_var m_material;
    VYRRbaPushButton *m_ambientLinkButton = nullptr, *m_diffuseLinkButton = nullptr;
    VYRRbaCheckButton* m_reflectionButton = nullptr;
    SliderRow m_luminosity{"luminosityLabel",
                           "luminositySlider",
                           &Material::GetAmbientCoefficient,
                           &Material::SetAmbientCoefficient,
                           0,
                           1,
                           100,
                           true,
                           "LuminosityModifiedCB"};
    SliderRow m_contrast{"contrastLabel",
                         "contrastSlider",
                         &Material::GetDiffuseCoefficient,
                         &Material::SetDiffuseCoefficient,
                         0,
                         1,
                         100,
                         true,
                         "ContrastModifiedCB"};
    SliderRow m_shininess{"shininessLabel",
                          "shininessSlider",
                          &Material::GetSpecularCoefficient,
                          &Material::SetSpecularCoefficient,
                          0,
                          1,
                          100,
                          true,
                          "ShininessModifiedCB"};
    SliderRow m_shininessExp{"shininessExpLabel",
                             "shininessExpSlider",
                             &Material::GetRoughness,
                             &Material::SetRoughness,
                             0,
                             1,
                             100,
                             true,
                             "ShininessExpModifiedCB"};
    SliderRow m_reflectivity{"reflectivityLabel",
                             "reflectivitySlider",
                             &Material::GetReflectivityCoefficient,
                             &Material::SetReflectivityCoefficient,
                             0,
                             1,
                             100,
                             true,
                             "ReflectivityModifiedCB"};
    SliderRow m_transparency{"transparencyLabel",
                             "transparencySlider",
                             &Material::GetTransparencyCoefficient,
                             &Material::SetTransparencyCoefficient,
                             0,
                             1,
                             100,
                             false,
                             "TransparencyModifiedCB"};
    SliderRow m_refraction{"refractionLabel",
                           "refractionSlider",
                           &Material::GetRefractionIndex,
                           &Material::SetRefractionIndex,
                           1,
                           3,
                           200,
                           false,
                           "RefractionModifiedCB"};
    std::array<ColorRow, kColorRoles.size()> m_colors;
    VYRVar<VYRIPLMDmtDocument> m_reflectionDocument;
    VYRPixelImage_var m_linkImage, m_unlinkImage;
    /// In the order of their rows; empty outside advanced mode.
    std::vector<AspectViewer> m_aspectViewers;
    ColorLinkState m_linkState;
    /// The link that the open lock-colour dialog is about.
    ColorLink m_pendingLink = ColorLink::AmbientDiffuse;
    bool m_advanced = false;

    /// The colour editor that is open, if any, and what it opened on. One is open at a time, so that a
    /// colour picked in one is never taken by another.
    std::optional<ColorEdition> m_edition;
    VYRWeak<VYRVisColorEditorPanel> m_editorPanel;
};
