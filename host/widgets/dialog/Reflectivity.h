#pragma once

#include "host/model/Materials.h"
#include "host/widgets/dialog/RenderingControls.h"

/// The host's dialog of a material's reflection: the image that the material mirrors and the kind of
/// reflection. Each change is written into the material at once. Cancel and the window's close control
/// give back what the dialog opened on; either way the dialog sends its notification, and its owner
/// destroys it.
class VYRRmaReflectivityDlg : public VYRDlgDialog {
    VYR_CLASS(VYRRmaReflectivityDlg, VYRDlgDialog)
    /// A null material leaves the dialog empty. The last value is accepted for the host.
    VYRRmaReflectivityDlg(VYRCommand* father, VYRIPlasticMaterial* material,
                          unsigned style = kDlgOkButton | kDlgCancelButton, int = 1);
    VYRString GetResourceFilename(int level = 0) const override;

private:
    void GiveBack();

    VYRIPlasticMaterial_var m_material;
    VYRIPLMDmtDocument_var m_openingImage;
    VYRReflectionType m_openingType = VYRReflectionType::Linear;
    VYRRbaImageDocSelector* m_image = nullptr;
    VYRDlgCombo* m_type = nullptr;
};
