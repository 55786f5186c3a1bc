#pragma once

#include "host/model/Materials.h"

// The product structure: a reference holds instances, an instance holds a representation instance,
// and that holds the features of a part. An occurrence stands for one chain of instances.

/// The root of a product structure.
class VYRIPLMProducts : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMProducts)
};
class VYRIPLMComponent : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMComponent)
};
class VYRIPLMNavReference : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMNavReference)
};
class VYRIPLMNavInstance : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMNavInstance)
};
class VYRIPLMNavRepInstance : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMNavRepInstance)
};
class VYRIPrdRepInstance : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPrdRepInstance)
};
class VYRIPLMNavOccurrence : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMNavOccurrence)
};

/// An object to which materials can be applied.
class VYRIMatNewMaterialSupport : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatNewMaterialSupport)
    /// A core material replaces the one before; covering materials add up.
    virtual void ApplyMaterial(VYRIMaterialReference* material) = 0;
};

/// An object on which a material is applied.
class VYRIMatNewMaterialInstance : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatNewMaterialInstance)
    /// The one that shows: the first covering material, else the core. May be null.
    virtual VYRIMaterialReference_var GetAppliedMaterial() const = 0;
};

using VYRComponentList = VYRList<VYRVar<VYRIPLMComponent>>;

class VYRIPrdOccurrenceMngt {
public:
    /// The instances that lead from the root to the occurrence.
    VYRStatus GetPathOfInstances(const VYRIPLMNavOccurrence* occurrence,
                                 VYRListPtrVYRBaseUnknown& instances) const;
};
const VYRIPrdOccurrenceMngt* VYRPrdGetOccurrenceMngt();

/// An object, a component or a chain of instances, whichever is the most precise of those given.
class VYROmbObjectInContext : public VYRBaseUnknown {
public:
    /// Null when nothing is given.
    static VYRVar<VYROmbObjectInContext> CreateObjectInContext(const VYRComponentList& instances,
                                                               VYRIPLMComponent* component,
                                                               VYRBaseUnknown* object);
    explicit VYROmbObjectInContext(VYRBaseUnknown* target) : m_target(target) {}
    VYRBaseUnknown* GetTarget() const { return m_target; }

private:
    VYRBaseUnknown_var m_target;
};
using VYROmbObjectInContext_var = VYRVar<VYROmbObjectInContext>;

class VYRMatProtectedTools {
public:
    /// `instance` is the representation that holds the support, and may be null.
    static VYROmbObjectInContext_var GetOmbObjInContextFromSupport(VYRIMatNewMaterialSupport* support,
                                                                   VYRIPrdRepInstance* instance);
};

/// The materials applied to an object; none for null.
class VYRMatAppliedAccess {
public:
    static VYRListPtrVYRBaseUnknown GetAllMaterialCovering(const VYROmbObjectInContext* object);
    static VYRBaseUnknown_var GetMaterialCore(const VYROmbObjectInContext* object);
};

using VYRIMatNewMaterialSupport_var = VYRVar<VYRIMatNewMaterialSupport>;
VYRIMatNewMaterialSupport_var VYRCreateProductReference();
VYRIMatNewMaterialSupport_var VYRCreateProductInstance();
VYRIMatNewMaterialSupport_var VYRCreateRepInstance();
VYRIMatNewMaterialSupport_var VYRCreateOccurrence(VYRListPtrVYRBaseUnknown instances);
/// A feature of a part that takes materials, such as a body.
VYRIMatNewMaterialSupport_var VYRCreateSupportFeature();
