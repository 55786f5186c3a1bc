#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaRenderingMaterialDialog;

/// Opens the classic material dialog on the rendering material of the first selected object, and ends
/// when the user closes it. Without such a material it ends at once.
class VYRRmaRenderingMaterialEditCmd : public VYRStateCommand {
    RMA_CLASS(VYRRmaRenderingMaterialEditCmd, VYRStateCommand)
    VYRRmaRenderingMaterialEditCmd();
    ~VYRRmaRenderingMaterialEditCmd() override;

    VYRStatus Activate(VYRCommand* from, const VYRNotification* notification) override;
    VYRStatus Desactivate(VYRCommand* from, const VYRNotification* notification) override;
    VYRStatus Cancel(VYRCommand* from, const VYRNotification* notification) override;
    VYRString GetResourceFilename(int level = 0) const override;
    VYRString GetResourceClass(int level = 0) const override;
    bool IsOtherResourceFile(int level = 0) const override;
    void BuildGraph() override;

private:
    /// Finds the material once, and shows the dialog on it.
    bool GetRenderingFeature();
    bool IsRenderingFeaturePresent() const { return m_material; }
    void ShowDialog(bool shown);

    VYRIRenderingMaterial_var m_material;
    VYROwned<VYRRmaRenderingMaterialDialog> m_dialog;
    VYROwned<VYRDialogAgent> m_okAgent, m_cancelAgent, m_windowCloseAgent;
    VYRDialogState* m_editState = nullptr;
};
