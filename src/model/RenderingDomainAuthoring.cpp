/*
 * Copies the plastic material of one domain's "Rendering" element to another's, then the mapping
 * type. Both materials are looked up before the first write, so a failed call leaves the target as
 * it was.
 */
#include "model/RenderingDomainAuthoring.h"

VYRRmaRenderingDomainAuthoring::VYRRmaRenderingDomainAuthoring() {
    kTrace.Print(2, "(VYRRmaRenderingDomainAuthoring::VYRRmaRenderingDomainAuthoring) Constructor of feature "
                    "extension\n");
}

VYRRmaRenderingDomainAuthoring::~VYRRmaRenderingDomainAuthoring() {
    kTrace.Print(2, "(VYRRmaRenderingDomainAuthoring::~VYRRmaRenderingDomainAuthoring) Destructor\n");
}

VYRStatus VYRRmaRenderingDomainAuthoring::Clone(const VYRIMaterialDomain* source,
                                                VYRIMaterialDomain* target) {
    kTrace.Print(4, "(VYRRmaRenderingDomainAuthoring::Clone) \n");
    if (!source || !target)
        return kInvalidArgument;
    const auto sourceMaterial = VYRQuery<VYRIPlasticMaterial>(source->GetElement("Rendering"));
    const auto targetMaterial = VYRQuery<VYRIPlasticMaterial>(target->GetElement("Rendering"));
    if (!sourceMaterial || !targetMaterial)
        return kFailed;
    targetMaterial->CopyFrom(sourceMaterial);

    const auto from = VYRQuery<VYRIRenderingMaterial>(sourceMaterial);
    const auto to = VYRQuery<VYRIRenderingMaterial>(targetMaterial);
    // These settings are optional: when either side lacks the interface, the copy above still
    // counts as success.
    if (from && to) {
        to->SetMappingType(from->GetMappingType());
        // The coefficient is carried over only for `ManualAdaptive`; for other types this step
        // leaves the target's value alone.
        if (from->GetMappingType() == VYRMappingType::ManualAdaptive)
            to->SetAdaptiveCoefficient(from->GetAdaptiveCoefficient());
    }
    return kOk;
}
