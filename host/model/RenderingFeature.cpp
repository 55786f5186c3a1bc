/*
 * Connects the values of a material to those who watch it. A change to the values or the shader
 * ends in Dispatch, which informs the feature's own listeners, refreshes the previews of a
 * real-time material and then notifies the material reference. Between a begin and an end
 * notification, changes reported by the shader are held back.
 */
#include "host/model/RenderingFeature.h"

#include "host/model/Previews.h"

RenderingFeature::RenderingFeature(VYRIMaterialDomain* domain, const VYRMaterialOptions& options)
    : VYRPlasticMaterial(options.version, options.sizeCoefficient), m_domain(domain),
      m_readOnly(options.readOnly) {}

VYRIRshShader_var RenderingFeature::GetShader() const {
    return m_shader && !m_shader->IsRemoved() ? m_shader : nullptr;
}

void RenderingFeature::SetShader(VYRIRshShader* shader) {
    // The old shader is released first, so its later changes no longer arrive here. Setting the
    // same shader again still leaves it owned.
    if (m_shader)
        m_shader->SetOwner(nullptr);
    m_shader = VYRQuery<VYRRshShader>(shader);
    if (m_shader)
        m_shader->SetOwner(this);
    OnModified();
}

VYRListPtrVYRBaseUnknown RenderingFeature::GetShaderList() const {
    const auto shader = GetShader();
    return shader ? VYRListPtrVYRBaseUnknown{shader} : VYRListPtrVYRBaseUnknown();
}

std::optional<int> RenderingFeature::GetInteger(std::string_view key) const {
    if (key != VYRKeySetRenderingProperties::GetKeyRenderingPropertiesFeatureTextureType())
        return std::nullopt;
    return static_cast<int>(GetMaterialType());
}

void RenderingFeature::Dispatch(const VYRNotification& notification) {
    // For a begin, five parameter changes and an end, the reference hears two notifications, not
    // seven. This is a flag and not a count, so the first end lifts it.
    if (notification.IsAKindOf(VYRRbaBeginShaderModifyNotification::ClassName()))
        m_holdingShaderChanges = true;
    else if (notification.IsAKindOf(VYRRbaEndShaderModifyNotification::ClassName()))
        m_holdingShaderChanges = false;
    VYRExtIModelEvents::Dispatch(notification);

    const auto reference = m_domain ? m_domain->GetMaterialReference() : nullptr;
    if (reference && GetMaterialType() == VYRMaterialType::RealTimeShader)
        VYRUpdateGraphicMaterialsOf(reference);
    if (const auto events = VYRQuery<VYRIModelEvents>(reference))
        events->Dispatch(VYRModify(reference));
}

void RenderingFeature::OnShaderModified() {
    if (!m_holdingShaderChanges)
        OnModified();
}
