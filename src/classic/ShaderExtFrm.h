#pragma once

#include "classic/MappingBox.h"
#include "classic/SavedShaderFile.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaShaderExtEditFrm;

/// The page of a car-paint or real-time material: for a real-time material its shader file and texture
/// scale, for both the texture mapping, and below them the editor of the material's parameters, which
/// `UpdateDialog` builds anew from the material.
///
/// Changes are written into the material at once, without the rendering lock. `CancelDialog` gives back
/// the shader file and every parameter, with its image, as they were when the frame was made.
class VYRRmaShaderExtFrm : public VYRDlgFrame {
public:
    /// The material may be null: the frame stays empty. Its name is always "VYRRmaShaderExtFrm".
    VYRRmaShaderExtFrm(VYRDialog* father, VYRIPlasticMaterial* material, unsigned style);
    ~VYRRmaShaderExtFrm() override;

    VYRString GetResourceFilename(int level = 0) const override;

    /// Shows the material's values again, builds a new parameter editor, and warns when the host has
    /// reset the parameters because the shader file changed.
    void UpdateDialog();
    /// Gives the material back its shader file and parameters, and drops the parameter editor.
    void CancelDialog();
    /// Puts back the parameters that the editor changed and drops it, keeping the shader file: the
    /// definition changes, and a change back must find the file that was picked.
    void ResetDialog();

    void EditFileNameCB();
    void ScaleModifiedCB();
    void MappingTypeModifiedCB();
    void AdaptiveSliderCB();
    /// Gives the material another shader file, and shows its parameters.
    void EditFileName(VYRIPLMDmtDocument* document);

private:
    /// What the frame offers, by material type.
    enum class Kind { None = 0, RealTime = 1, CarPaint = 2 };

    void Build();
    void BuildFileChoice();
    void BuildMappingFrame();
    /// The scale, the parameter editor, and what `ShowFileChoice` shows.
    void ShowFile(const VYRIOpenGLShaderMaterial& file);
    /// The file in its selector, and the mapping, which means something only with a file.
    void ShowFileChoice(const VYRIOpenGLShaderMaterial& file);
    void ShowMapping();
    void ShowResetWarning(const VYRIOpenGLShaderMaterial& file) const;
    void DropParameterEditor();

    VYRIPlasticMaterial_var m_material;
    std::optional<SavedShaderFile> m_saved;
    VYRDlgFrame* m_parameterFrame = nullptr;
    VYRDlgFrame* m_mappingFrame = nullptr;
    VYRDlgFrame* m_fileFrame = nullptr;
    VYRRbaImageDocSelector* m_fileSelector = nullptr;
    VYRDlgContainer* m_container = nullptr;
    /// The icon box "iconBox" and the slider "manualMappingSlider".
    std::optional<MappingBox> m_mapping;
    VYROwned<VYRRmaShaderExtEditFrm> m_parameterEditor;
    VYRDlgSpinner* m_scaleSpinner = nullptr;
    Kind m_kind = Kind::None;
};
