#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

class VYRRmaRenderingLightingFrame;
class VYRRmaRenderingTextureFrame;

/// The editor of a basic material: its lighting above its texture, with a line for warnings below.
class VYRRmaRenderingBasicMaterialFrame : public VYRDlgFrame {
    RMA_CLASS(VYRRmaRenderingBasicMaterialFrame, VYRDlgFrame)
    /// Without a material the frame stays empty.
    VYRRmaRenderingBasicMaterialFrame(VYRDialog* father, const VYRString& name, VYRIPlasticMaterial* material,
                                      unsigned style);
    ~VYRRmaRenderingBasicMaterialFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;
    virtual void UpdateDialog() {}
    /// The texture frame gives back what it saved; the lighting values are the editor's to give back.
    virtual void CancelDialog();

private:
    VYRIPlasticMaterial_var m_material;
    VYRWeak<VYRRmaRenderingLightingFrame> m_lightingFrame;
    VYRWeak<VYRRmaRenderingTextureFrame> m_textureFrame;
};
