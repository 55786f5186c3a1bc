#pragma once

#include "classic/EditionSnapshot.h"
#include "common/Module.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaRenderingBasicMaterialFrame;
class VYRRmaRenderingCustomMaterialFrame;
class VYRRmaRenderingProceduralMaterialFrame;

/// The classic editor of a rendering feature. A material with a shader is edited by its shader's own
/// editor; one without is edited by a frame of its type: basic, procedural or custom.
///
/// An edition runs from its first build to `CloseDialog`. The first build saves the material, and
/// `CancelDialog` gives it back as it was then, shader included. The frames belong to the father that
/// they are built in; this only points to them.
class VYRRmaMaterialEditorDialog : public VYRIRshShaderEditorDialog {
    RMA_EXTENSION(VYRRmaMaterialEditorDialog, VYRIRshShaderEditorDialog, DataExtension, "RenderingFeature")
    VYRRmaMaterialEditorDialog();
    ~VYRRmaMaterialEditorDialog() override;

    /// The frame to place in the father; null without shader support or without a material, and for a
    /// shader without editor.
    VYRDlgFrame* BuildDialog(VYRDialog* father) override;
    /// Refreshes the editor from the material. A shader's editor gets a new backup first.
    void UpdateDialog() override;
    /// Gives the material back as the edition found it. The frames are forgotten.
    void CancelDialog() override;
    /// Before a new build on a changed definition: the frames and the shader's editor give back what they
    /// changed, and so do the lighting values; the shader stays, and so does a shader file picked.
    void ResetDialog() override;
    /// Ends the edition, keeping the changes.
    void CloseDialog() override;

private:
    void CancelFrames();
    void SaveAtFirstBuild(bool hasShader);
    void ForgetFrames();

    VYRWeak<VYRRmaRenderingBasicMaterialFrame> m_basicFrame;
    VYRWeak<VYRRmaRenderingCustomMaterialFrame> m_customFrame;
    VYRWeak<VYRRmaRenderingProceduralMaterialFrame> m_proceduralFrame;
    VYRVar<VYRIRshShaderEditorDialog> m_delegate;
    VYRIRshShader_var m_backup;
    /// Empty until an edition's first build has found out.
    std::optional<bool> m_openedWithShader;
    /// Empty until a first build has found a material to save.
    std::optional<EditionSnapshot> m_saved;
    /// Made with the snapshot, and ends first: what the edition's material held.
    std::optional<EditionDocuments> m_documents;
};
