#pragma once

#include "common/Module.h"
#include "model/PartEffectsPrivate.h"

/// The public face of a part's mapped materials. What it knows is in the registry on the same bag.
class VYRRmaPartEffectsExt : public VYRIRmaPartEffects {
    RMA_EXTENSION(VYRRmaPartEffectsExt, VYRIRmaPartEffects, DataExtension, "RenderingBag")
    VYRRmaPartEffectsExt();
    ~VYRRmaPartEffectsExt() override;

    std::optional<VYRUuid> CreateGraphicMat(VYREffectsMode mode) override;
    VYRBaseUnknown_var GetRenderingFeatureFromUUID(const VYRUuid& identifier) override;
    VYRGraphicMaterial* GetGraphicMatFromUUID(const VYRUuid& identifier) override;
    VYRStatus RemoveUnusedMapping(const VYRUuid& identifier) override;
    VYRStatus CleanUnusedMappings() override;
    VYRStatus CheckGraphicMats() override;
    std::optional<VYRMappedMaterial> CreateNewGraphicMat() override;
    VYRStatus GetValuesOfGraphicMat(const VYRUuidList& identifiers, VYRMappedMaterialValues& values) override;
    VYRStatus CreateGraphicMatFromValues(const VYRMappedMaterialValues& values,
                                         VYRUuidList& identifiers) override;

private:
    /// The registry on the same bag; null when the bag has none, as while it is being destroyed, and then
    /// every call fails without a change.
    VYRIRmaPartEffectsPrivate* Registry() const { return QueryInterface<VYRIRmaPartEffectsPrivate>(); }
    /// The registry with its table read from the bag; null as for `Registry`.
    VYRIRmaPartEffectsPrivate* FilledRegistry() const;
    /// A new mapped material in the registry's part, not yet registered; none without a registry.
    std::optional<VYRMappedMaterial> CreateMapping() const;
    /// Registers a mapped material just created; false when it has no graphic material.
    bool Register(const VYRMappedMaterial& created);
    /// Removes the mapping from its effects, from the registry and from the model.
    void Purge(const MappedFeatures& features);
};
