/*
 * Keeps the materials that are applied to the objects of a product structure. MaterialSupport
 * stores them for products, instances, representation instances and features, while an Occurrence
 * passes them on to the last instance of its chain. To read them back, an object is wrapped in a
 * VYROmbObjectInContext, and VYRMatAppliedAccess resolves that to the MaterialSupport behind it.
 * The factories at the end are how other code obtains these objects, whose types stay private.
 */
#include "host/model/Products.h"

namespace {

// The storage shared by the supports that own their materials. SupportOf looks for this type, so a
// support that does not derive from it has to be resolved there first, as Occurrence is.
struct MaterialSupport : VYRIMatNewMaterialSupport, VYRIMatNewMaterialInstance {
    VYRIMaterialReference_var GetAppliedMaterial() const override {
        // Lists count from 1, so this is the covering material applied first, not the latest.
        return VYRQuery<VYRIMaterialReference>(covering.IsEmpty() ? core : covering[1]);
    }
    void ApplyMaterial(VYRIMaterialReference* material) override {
        // A material without the protected interface counts as covering.
        if (const auto kind = VYRQuery<VYRIMaterialReferenceProtected>(material); kind && kind->IsCore())
            core = material;
        else
            covering.Append(material);
    }
    VYRListPtrVYRBaseUnknown covering;
    VYRBaseUnknown_var core;
};

class ZRLProduct : public MaterialSupport,
                   public VYRIPLMProducts,
                   public VYRIPLMNavReference,
                   public VYRIPLMComponent {
    VYR_CLASS(ZRLProduct, VYRBaseUnknown)
};

class PCCMemZRLInstance : public MaterialSupport, public VYRIPLMNavInstance, public VYRIPLMComponent {
    VYR_CLASS(PCCMemZRLInstance, VYRBaseUnknown)
};

struct RepInstance : MaterialSupport, VYRIPLMNavRepInstance, VYRIPrdRepInstance, VYRIPLMComponent {};

/// An occurrence has no materials of its own: they are those of its last instance.
struct Occurrence : VYRIMatNewMaterialSupport, VYRIPLMNavOccurrence {
    explicit Occurrence(VYRListPtrVYRBaseUnknown chain) : instances(std::move(chain)) {}
    void ApplyMaterial(VYRIMaterialReference* material) override {
        // Forwards to the last instance, so the chain must not be empty and its last element must
        // take materials. Other occurrences that end in the same instance show the material too.
        VYRQuery<VYRIMatNewMaterialSupport>(instances[instances.Size()])->ApplyMaterial(material);
    }
    VYRListPtrVYRBaseUnknown instances;
};

struct SupportFeature : MaterialSupport, VYRISpecObject {
    VYRIContainer_var GetContainer() const override { return nullptr; }
};

// Reading follows the same redirection as Occurrence::ApplyMaterial, so what was applied through
// an occurrence is found again through it or through its last instance.
VYRVar<MaterialSupport> SupportOf(const VYROmbObjectInContext* object) {
    VYRBaseUnknown* target = object ? object->GetTarget() : nullptr;
    if (const auto occurrence = VYRQuery<Occurrence>(target))
        target = occurrence->instances[occurrence->instances.Size()];
    return VYRQuery<MaterialSupport>(target);
}

} // namespace

VYRStatus VYRIPrdOccurrenceMngt::GetPathOfInstances(const VYRIPLMNavOccurrence* occurrence,
                                                    VYRListPtrVYRBaseUnknown& instances) const {
    const auto known = VYRQuery<Occurrence>(occurrence);
    if (!known)
        return kFailed;
    // Written only on success; a failure leaves the caller's list as it was.
    instances = known->instances;
    return kOk;
}

const VYRIPrdOccurrenceMngt* VYRPrdGetOccurrenceMngt() {
    static const VYRIPrdOccurrenceMngt service;
    return &service;
}

VYROmbObjectInContext_var VYROmbObjectInContext::CreateObjectInContext(const VYRComponentList& instances,
                                                                       VYRIPLMComponent* component,
                                                                       VYRBaseUnknown* object) {
    // The object wins over the component, and the chain counts only when both are null; then its
    // last instance is the target.
    VYRBaseUnknown* target = object ? object : component;
    if (!target && !instances.IsEmpty())
        target = instances[instances.Size()];
    return target ? VYRMake<VYROmbObjectInContext>(target) : nullptr;
}

VYROmbObjectInContext_var
VYRMatProtectedTools::GetOmbObjInContextFromSupport(VYRIMatNewMaterialSupport* support,
                                                    VYRIPrdRepInstance* instance) {
    // The instance becomes the target only when the support is null.
    return VYROmbObjectInContext::CreateObjectInContext({}, VYRQuery<VYRIPLMComponent>(instance), support);
}

VYRListPtrVYRBaseUnknown VYRMatAppliedAccess::GetAllMaterialCovering(const VYROmbObjectInContext* object) {
    const auto support = SupportOf(object);
    return support ? support->covering : VYRListPtrVYRBaseUnknown();
}

VYRBaseUnknown_var VYRMatAppliedAccess::GetMaterialCore(const VYROmbObjectInContext* object) {
    const auto support = SupportOf(object);
    return support ? support->core : nullptr;
}

VYRIMatNewMaterialSupport_var VYRCreateProductReference() { return VYRMake<ZRLProduct>(); }
VYRIMatNewMaterialSupport_var VYRCreateProductInstance() { return VYRMake<PCCMemZRLInstance>(); }
VYRIMatNewMaterialSupport_var VYRCreateRepInstance() { return VYRMake<RepInstance>(); }
VYRIMatNewMaterialSupport_var VYRCreateSupportFeature() { return VYRMake<SupportFeature>(); }
VYRIMatNewMaterialSupport_var VYRCreateOccurrence(VYRListPtrVYRBaseUnknown instances) {
    return VYRMake<Occurrence>(std::move(instances));
}
