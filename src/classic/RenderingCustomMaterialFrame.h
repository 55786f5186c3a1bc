#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaShaderExtFrm;

/// The editor of a car-paint or a real-time shader material: its shader-file frame.
class VYRRmaRenderingCustomMaterialFrame : public VYRDlgFrame {
    RMA_CLASS(VYRRmaRenderingCustomMaterialFrame, VYRDlgFrame)
    /// Without a material the frame stays empty.
    VYRRmaRenderingCustomMaterialFrame(VYRDialog* father, const VYRString& name,
                                       VYRIPlasticMaterial* material, unsigned style);
    ~VYRRmaRenderingCustomMaterialFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;
    virtual void UpdateDialog();
    virtual void CancelDialog();
    /// Before a change of definition: the parameters edited go back, the shader file picked stays.
    void ResetDialog();

private:
    VYRIPlasticMaterial_var m_material;
    VYRWeak<VYRRmaShaderExtFrm> m_shaderFileFrame;
};
