/*
 * Follows the host's links from a material to its domain, reference, rendering feature and alias,
 * and passes requests on to host services. Each step queries for the interface it needs and checks
 * it before use, so a missing link ends the walk with null or no action. The functions keep no
 * state and can be called in any order.
 */
#include "common/Materials.h"

#include "host/core/Dictionary.h"

VYRBaseUnknown_var RenderingFeatureOfDomain(const VYRIMaterialDomain* domain) {
    return domain ? domain->GetElement("RenderingFeature") : nullptr;
}

VYRBaseUnknown_var RenderingFeatureOf(const VYRIMaterialReference* reference) {
    if (!reference)
        return nullptr;
    const auto domains = reference->GetDomains({VYRMaterialTools::GetDomainRenderingType()});
    // The host's lists are numbered from 1, so this is the first domain.
    return domains.IsEmpty() ? nullptr : RenderingFeatureOfDomain(domains[1]);
}

VYRIMaterialReference_var MaterialReferenceOf(const VYRBaseUnknown* material) {
    const auto domain = VYRMaterialTools::GetDomain(VYRQuery<VYRIMaterialDomainContent>(material));
    return domain ? domain->GetMaterialReference() : nullptr;
}

std::optional<VYRUnicodeString> MaterialNameOf(const VYRBaseUnknown* material) {
    const auto alias = VYRQuery<VYRIAlias>(MaterialReferenceOf(material));
    // A material without a reference or alias interface gives nullopt, which callers can tell from
    // an alias that is an empty text.
    return alias ? std::optional(alias->GetAlias()) : std::nullopt;
}

bool IsEditable(const VYRBaseUnknown* material) {
    const auto statuses =
        VYRPLMEditabilityUIServices::CheckAndLock({material ? material->GetImpl() : nullptr});
    // One object is asked about, so only the first status counts. An empty answer is taken as
    // editable.
    return statuses.IsEmpty() || statuses[1] == VYRPLMEditabilityUIServices::Status::Editable;
}

void RefreshInSession(VYRIMaterialReference* reference) {
    if (!reference)
        return;
    if (const auto session =
            VYRInstantiateComponent<VYRIMatRefreshInSession>("VYRMaterial_CHANGE_IN_SESSION"))
        session->Refresh(reference);
}

void DispatchOn(const VYRBaseUnknown* object, const VYRNotification& notification) {
    if (const auto events = VYRQuery<VYRIModelEvents>(object))
        events->Dispatch(notification);
}
