#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaRenderingMaterialDefinitionFrame;

/// A window with OK and Cancel around the "Rendering" page of one material. OK keeps the changes and has
/// the host refresh the material wherever it is used; Cancel and the window's close give it back.
/// Either then tells the dialog's father.
class VYRRmaRenderingMaterialDialog : public VYRDlgDialog {
    RMA_CLASS(VYRRmaRenderingMaterialDialog, VYRDlgDialog)
    /// In the application's main window.
    VYRRmaRenderingMaterialDialog();
    ~VYRRmaRenderingMaterialDialog() override;

    /// Builds the page for a rendering material, and titles the window with its name. Null does nothing.
    void SetObject(const VYRBaseUnknown_var& object);

private:
    void OKCB();
    void CancelCB();

    VYRWeak<VYRRmaRenderingMaterialDefinitionFrame> m_frame;
    VYRBaseUnknown_var m_object;
    VYRIMaterialReference_var m_reference;
};
