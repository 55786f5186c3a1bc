/*
 * Declares the feature that joins the stored material values, their shader and the notifications
 * about both. The shader reports its changes through OnShaderModified, while the feature's own go
 * through OnModified; both lead to Dispatch.
 */
#pragma once

#include "host/model/PlasticMaterial.h"
#include "host/model/Shader.h"

/// The element of a rendering domain that holds the values. The class name is its late type.
class RenderingFeature : public VYRPlasticMaterial,
                         public VYRShaderFileMaterial,
                         public VYRIRshShaderSupport,
                         public VYRIMaterialDomainContent,
                         public VYRISpecObject,
                         public VYRISpecAttrAccess,
                         public VYRExtIModelEvents {
    VYR_CLASS(RenderingFeature, VYRPlasticMaterial)
    RenderingFeature(VYRIMaterialDomain* domain, const VYRMaterialOptions& options);

    bool IsReadOnly() const { return m_readOnly; }

    VYRIRshShader_var GetShader() const override;
    void SetShader(VYRIRshShader* shader) override;
    // Detaches the shader without marking it as removed, so it could be set on a feature again.
    void RemoveShaders() override { SetShader(nullptr); }
    VYRListPtrVYRBaseUnknown GetShaderList() const override;

    VYRIMaterialDomain_var GetOwner() const override { return m_domain.Get(); }
    VYRIContainer_var GetContainer() const override { return m_container; }
    void Update() override { OnModified(); }
    std::optional<int> GetInteger(std::string_view key) const override;

    /// Whatever is sent here also arrives on the material reference, as a `VYRModify`.
    void Dispatch(const VYRNotification& notification) override;
    void OnShaderModified() override;

private:
    void OnModified() override { Dispatch(VYRModifyAttribut(this)); }
    bool IsCarPaint() const override { return GetMaterialType() == VYRMaterialType::CarPaint; }

    // Weak, so the feature does not keep its domain alive; without a domain, no reference is
    // notified.
    VYRWeak<VYRIMaterialDomain> m_domain;
    VYRIContainer_var m_container = VYRMake<VYRIContainer>();
    // May still hold a shader that has been removed; GetShader hides it, so read it through there.
    VYRVar<VYRRshShader> m_shader;
    bool m_readOnly;
    bool m_holdingShaderChanges = false;
};
