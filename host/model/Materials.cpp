/*
 * Builds materials and answers questions about those in the session. A material reference owns at
 * most one rendering domain, which owns the rendering feature that holds the values; the way back
 * from domain to reference is weak. Whether a document is in use is found by going through the
 * existing plastic materials, their image links, and then their shaders with whatever is connected
 * to them.
 */
#include "host/model/Materials.h"

#include "host/core/Dictionary.h"
#include "host/model/RenderingFeature.h"

namespace {

class RenderingDomain : public VYRIMaterialDomain {
public:
    RenderingDomain(VYRIMaterialReference* reference, const VYRMaterialOptions& options)
        : m_reference(reference), m_feature(VYRMake<RenderingFeature>(this, options)) {}

    VYRBaseUnknown_var GetElement(std::string_view name) const override {
        // Both names lead to the one feature made with the domain.
        return name == "RenderingFeature" || name == "Rendering" ? m_feature : nullptr;
    }
    VYRIMaterialReference_var GetMaterialReference() const override { return m_reference.Get(); }

private:
    // The reference owns this domain, so a counted pointer back would form a cycle that keeps both
    // alive for good.
    VYRWeak<VYRIMaterialReference> m_reference;
    VYRBaseUnknown_var m_feature;
};

class MaterialReference : public VYRIMaterialReference,
                          public VYRIMaterialReferenceProtected,
                          public VYRIAlias,
                          public VYRExtIModelEvents {
public:
    MaterialReference(VYRUnicodeString name, const VYRMaterialOptions& options)
        : m_name(std::move(name)), m_core(options.core),
          m_rendering(options.renderingDomain ? VYRMake<RenderingDomain>(this, options) : nullptr) {}

    VYRList<VYRIMaterialDomain_var> GetDomains(const VYRListValVYRString& types) const override {
        // A material made without a rendering domain gives an empty list even to a caller that
        // asks for that type.
        if (m_rendering && types.Locate(VYRMaterialTools::GetDomainRenderingType()))
            return {m_rendering};
        return {};
    }
    bool IsCore() const override { return m_core; }
    VYRUnicodeString GetAlias() const override { return m_name; }

private:
    VYRUnicodeString m_name;
    bool m_core;
    VYRIMaterialDomain_var m_rendering;
};

class RefreshInSession : public VYRIMatRefreshInSession {
public:
    void Refresh(const VYRIMaterialReference_var& reference) override {
        // A reference that does not answer the events interface is passed over without an error.
        if (const auto events = VYRQuery<VYRIModelEvents>(reference))
            events->Dispatch(VYRMaterialRefreshed(reference));
    }
};

const bool kRegistered =
    VYRDictionary::Register({{"VYRMaterial_CHANGE_IN_SESSION", VYRCreate<RefreshInSession>}});

// Searches depth first: the shader's own file, then for each parameter its value and the shader
// connected to it. A document that is only a parameter's value two connections down is therefore
// found. The null test ends the descent at a parameter with nothing connected.
bool ShaderUses(const VYRIRshShader* shader, const VYRBaseUnknown* document) {
    if (!shader)
        return false;
    if (const auto* file = dynamic_cast<const VYRShaderFileMaterial*>(shader);
        file && file->RefersTo(document))
        return true;
    for (const auto& element : shader->GetParameterList()) {
        const auto parameter = VYRQuery<VYRIRshParameter>(element);
        if (!parameter)
            continue;
        const VYRRshValue value = parameter->GetValue();
        // Null for a value of another kind, such as a number; such a parameter can still lead on
        // to a connected shader.
        const auto* object = std::get_if<VYRBaseUnknown_var>(&value);
        if ((object && document->IsEqual(*object)) || ShaderUses(parameter->GetConnectedShader(), document))
            return true;
    }
    return false;
}

bool MaterialUses(const VYRPlasticMaterial& material, const VYRBaseUnknown* document) {
    if (document->IsEqual(material.GetTextureImage()) || document->IsEqual(material.GetReflectionImage()))
        return true;
    // Read without a query, which could make an extension of a material that is only looked at.
    if (const auto* file = dynamic_cast<const VYRShaderFileMaterial*>(&material);
        file && file->RefersTo(document))
        return true;
    const auto support = VYRQuery<VYRIRshShaderSupport>(&material);
    // A material that offers no shader support has nothing left to search, and so does not use the
    // document.
    return support &&
           std::ranges::any_of(support->GetShaderList(), [document](const VYRBaseUnknown_var& shader) {
               return ShaderUses(VYRQuery<VYRIRshShader>(shader), document);
           });
}

} // namespace

std::optional<bool> VYRMaterialTools::IsDocumentUsed(const VYRBaseUnknown* document) {
    // The helpers call the document without testing it, so null has to stop here. The empty result
    // also keeps "no document" apart from "not used".
    if (!document)
        return std::nullopt;
    return std::ranges::any_of(
        VYRPlasticMaterial::Existing(),
        [document](const VYRPlasticMaterial* material) { return MaterialUses(*material, document); });
}

// The caller has to hold on to the result: a domain taken from it does not keep the material
// alive, and gives a null reference once that is gone.
VYRIMaterialReference_var VYRCreateMaterial(VYRUnicodeString name, const VYRMaterialOptions& options) {
    return VYRMake<MaterialReference>(std::move(name), options);
}

VYRList<VYRPLMEditabilityUIServices::Status>
VYRPLMEditabilityUIServices::CheckAndLock(const VYRListPtrVYRBaseUnknown& objects) {
    VYRList<Status> statuses;
    for (const auto& object : objects) {
        const auto feature = VYRQuery<RenderingFeature>(object);
        // An object that is not a rendering feature counts as editable. It still gets its entry,
        // so that the statuses match the objects by position.
        statuses.Append(feature && feature->IsReadOnly() ? Status::ReadOnly : Status::Editable);
    }
    return statuses;
}
