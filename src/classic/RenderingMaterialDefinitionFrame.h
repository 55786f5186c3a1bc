#pragma once

#include "classic/DefinitionLines.h"
#include "common/Module.h"
#include "host/widgets/Viewer.h"
#include "host/widgets/dialog/Dialog.h"
#include "preview/AttachedPreview.h"

/// The "Rendering" page of a material: a preview, a combo that chooses what defines the material, and
/// below them the material's classic editor. A change of definition rewrites the material's type and
/// shader and rebuilds the editor.
///
/// The edition ends with `OnApply`, which keeps the changes, or `DiscardChanges`, which gives the
/// material back as the page found it; the page is destroyed after either.
class VYRRmaRenderingMaterialDefinitionFrame : public VYRMatFeaturePropEditFrameAdaptor {
    RMA_CLASS(VYRRmaRenderingMaterialDefinitionFrame, VYRMatFeaturePropEditFrameAdaptor)
    explicit VYRRmaRenderingMaterialDefinitionFrame(VYRDialog* parent);
    ~VYRRmaRenderingMaterialDefinitionFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;
    /// Builds the page for the object's rendering material, once; an object that is none leaves it empty.
    void SetObject(const VYRBaseUnknown_var& object);

    VYRStatus OnApply() override;
    void DiscardChanges() override;
    bool UpdateNeeded() override { return false; }
    void GetTitle(VYRUnicodeString& title) override;

private:
    using Self = VYRRmaRenderingMaterialDefinitionFrame;

    void Build();
    void BuildPreview();
    /// Gives the frame of the type row.
    VYRDlgFrame* BuildTypeRow();
    void Init();
    void SelectCurrentLine(int line);
    void RebuildEditorFrame();

    void TypeModifiedCB();
    /// Gives back what the editor changed and writes the definition of the line. False when the line's
    /// shader cannot be made: the definition is then left as it was.
    bool Redefine(int line);
    void FallBackToBasic();
    void PreviewModeModifiedCB();
    void ViewerDeletedCB();
    void WindowResizedCB();

    void RememberWindowRect() const;
    void EndEdition();
    void CleanUp();

    VYRIRenderingMaterial_var m_material;
    VYRDlgFrame* m_renderingFrame = nullptr;
    VYRDlgFrame* m_previewFrame = nullptr;
    VYRDlgFrame* m_containerFrame = nullptr;
    VYRWeak<VYRDlgFrame> m_editorFrame;
    VYRWeak<VYRViewer> m_viewer;
    std::optional<AttachedPreview> m_preview;
    VYRDlgCheckButton* m_previewModeCheck = nullptr;
    VYRVar<VYRIPreviewManager> m_previewManager;
    bool m_previewMode = false;
    VYRDlgCombo* m_typeCombo = nullptr;
    int m_currentLine = -1;
    std::optional<DefinitionLines> m_lines;
    VYRMaterialType m_savedType = VYRMaterialType::Basic;
    bool m_liveRendering = false;
    VYRCallbackId m_resizeSubscription = 0;
};
