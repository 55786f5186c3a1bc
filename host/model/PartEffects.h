#pragma once

#include "host/model/Parts.h"

class VYRGraphicMaterial;

using VYRRawCollint = VYRList<int>;
using VYRRawColldouble = VYRList<double>;

/// Mapped materials outside their part: one record each, of 18 integers, 23 reals and 3 texts.
struct VYRMappedMaterialValues {
    VYRRawCollint integers;
    VYRRawColldouble reals;
    VYRListValVYRUnicodeString texts;
};

/// A new mapping with its identifier, and the effects that hold it.
struct VYRMappedMaterial {
    VYRUuid identifier;
    VYRIRenderingEffects_var effects;
    VYRIRenderingMapping_var mapping;
};

/// How applications reach the mapped materials of a part. An extension of its rendering bag provides it.
class VYRIRmaPartEffects : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaPartEffects)
    /// The identifier of a new mapped material; nothing for an unknown mode, or when creation fails.
    virtual std::optional<VYRUuid> CreateGraphicMat(VYREffectsMode mode) = 0;
    /// The mapping of that identifier, or null.
    virtual VYRBaseUnknown_var GetRenderingFeatureFromUUID(const VYRUuid& identifier) = 0;
    /// Without a reference added; null for an unknown identifier.
    virtual VYRGraphicMaterial* GetGraphicMatFromUUID(const VYRUuid& identifier) = 0;
    /// Removes a mapping and its effects. Fails when a feature uses it, or its effects hold others too.
    virtual VYRStatus RemoveUnusedMapping(const VYRUuid& identifier) = 0;
    /// Removes every mapping that no feature uses, and all effects that are left without one.
    virtual VYRStatus CleanUnusedMappings() = 0;
    /// Fails when the part has no mapped material.
    virtual VYRStatus CheckGraphicMats() = 0;
    /// Nothing when creation fails.
    virtual std::optional<VYRMappedMaterial> CreateNewGraphicMat() = 0;

    /// Appends a record for each identifier. An unknown one gets none, so the records after it move up.
    virtual VYRStatus GetValuesOfGraphicMat(const VYRUuidList& identifiers,
                                            VYRMappedMaterialValues& values) = 0;
    /// Creates a material from the k-th record unless the k-th identifier is known here. `identifiers`
    /// receives those of the materials found or created. One that is unknown and has no complete record
    /// is left out, and makes the status `kInvalidArgument`. With any list empty, nothing happens.
    virtual VYRStatus CreateGraphicMatFromValues(const VYRMappedMaterialValues& values,
                                                 VYRUuidList& identifiers) = 0;
};
