#pragma once

#include "common/Module.h"
#include "host/model/Previews.h"

/// The channel of the preview and its extensions.
inline constexpr QENSysTrace kPreviewTrace("VYRRmaVisuRenderingPreview");

/// A model object that shows a material in a viewer. All that it can do comes from four extensions.
class VYRRmaRenderingPreview : public VYRBaseUnknown {
    RMA_CLASS(VYRRmaRenderingPreview, VYRBaseUnknown)
};

class VYRRmaRenderingPreview_VYRIModelEvents : public VYRExtIModelEvents {
    RMA_EXTENSION(VYRRmaRenderingPreview_VYRIModelEvents, VYRExtIModelEvents, CacheExtension,
                  "VYRRmaRenderingPreview")
};

class VYRRmaRenderingPreview_VYRIPreviewSupport : public VYRIPreviewSupport {
    RMA_EXTENSION(VYRRmaRenderingPreview_VYRIPreviewSupport, VYRIPreviewSupport, DataExtension,
                  "VYRRmaRenderingPreview")
    void SetMaterial(VYRBaseUnknown* material) override;
    VYRIMaterialReference_var GetMaterial() const override { return m_material; }
    void SetDisplayMode(VYRDisplayMode mode) override { m_mode = mode; }
    VYRDisplayMode GetDisplayMode() const override { return m_mode; }
    void SetAspect(int aspect) override { m_aspect = aspect; }
    int GetAspect() const override { return m_aspect; }
    void SetZPQPath(const VYRUnicodeString& path) override { m_path = path; }
    VYRUnicodeString GetZPQPath() const override { return m_path; }
    void Clean() override { SetMaterial(nullptr); }

private:
    void MaterialModifiedCB(const VYRNotification& notification);

    VYRIMaterialReference_var m_material;
    VYREventSubscriber m_subscription;
    VYRDisplayMode m_mode = VYRDisplayMode::Sphere;
    int m_aspect = 0;
    VYRUnicodeString m_path;
};

class VYRRmaRenderingPreview_VYRI3DGeoVisu : public VYRExtIVisu {
    RMA_EXTENSION(VYRRmaRenderingPreview_VYRI3DGeoVisu, VYRExtIVisu, DataExtension, "VYRRmaRenderingPreview")
    /// Built once: a later change of mode or path does not replace it.
    VYR3DRep_var BuildRep() override;
    void ModifyRep(const VYRNotification& notification) override;
};

/// The value of "VYRGraphicPath" when it was first asked for; empty when it was not set.
const VYRString& GraphicSearchPath();
