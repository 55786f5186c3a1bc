#pragma once

#include "host/model/Materials.h"
#include "host/model/PartEffects.h"

/// A registered mapping and the effects that hold it; both null when there is no such mapping.
struct MappedFeatures {
    VYRIRenderingEffects_var effects;
    VYRIRenderingMapping_var mapping;
};

/// The registry of a part's mapped materials, on its rendering bag. It reads the bag once; a mapping
/// made later is known only when it has been registered.
class VYRIRmaPartEffectsPrivate : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaPartEffectsPrivate)
    /// Both register a mapping. They fail for null, and for a mapping without graphic material.
    virtual VYRStatus DeclareGraphicMat(const VYRUuid& identifier, VYRBaseUnknown* mapping) = 0;
    virtual VYRStatus AddGraphicMat(VYRBaseUnknown* mapping, const VYRUuid& identifier) = 0;
    /// Fails for null, and for a mapping that is not registered.
    virtual VYRStatus RemoveGraphicMat(const VYRBaseUnknown* mapping) = 0;
    /// Registers the bag's mappings, the first time only.
    virtual VYRStatus InitTable() = 0;

    /// These three look at the registry as it is. They add no reference, and give null for an unknown text.
    virtual int NbGraphicMats() const = 0;
    virtual VYRGraphicMaterial* GetTableGraphicMat(const VYRString& identifier) const = 0;
    virtual VYRBaseUnknown* GetTableMaterial(const VYRString& identifier) const = 0;

    virtual MappedFeatures GetFeatureFromUUID(const VYRUuid& identifier) = 0;
    /// The materials of the effects whose mode is `Plastic`.
    virtual VYRList<VYRIPlasticMaterial_var> QueryPlasticMaterials() = 0;
    /// The first effects feature with that id, or null.
    virtual VYRISpecObject_var QueryRenderingEffects(int id) const = 0;

    /// Registers a copy of a mapping in the same effects, and gives its identifier; nothing on failure.
    virtual std::optional<VYRUuid> CreateEffectMapping(const VYRUuid& source) = 0;
    /// These three register nothing, and give nothing or null on failure. The first makes new effects with
    /// one mapping.
    virtual std::optional<VYRMappedMaterial> CreateMappingForFeature() = 0;
    virtual VYRIRenderingEffects_var CreateEffects() = 0;
    virtual VYRIRenderingMapping_var CreateMapping(VYRIRenderingEffects* effects) = 0;
};

/// The effects features of a bag, in order; none for null.
inline VYRList<VYRIRenderingEffects_var> EffectsOf(const VYRIMmiRBag* bag) {
    VYRList<VYRIRenderingEffects_var> all;
    for (const auto& feature : bag ? bag->GetFeatures() : VYRListPtrVYRBaseUnknown())
        if (const auto effects = VYRQuery<VYRIRenderingEffects>(feature))
            all.Append(effects);
    return all;
}

/// Deletes a feature from the model; nothing happens for null.
inline void DeleteFeature(const VYRBaseUnknown* feature) {
    if (const auto lifeCycle = VYRQuery<LifeCycleObject>(feature))
        lifeCycle->remove();
}
