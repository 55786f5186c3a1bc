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
    /// The library registers both extensions of the bag together, so there always is one.
    VYRIRmaPartEffectsPrivate& Registry() const { return *QueryInterface<VYRIRmaPartEffectsPrivate>(); }
    VYRIRmaPartEffectsPrivate& FilledRegistry() const;
    /// Registers a mapped material just created; false when it has no graphic material.
    bool Register(const VYRMappedMaterial& created);
    /// Removes the mapping from its effects, from the registry and from the model.
    void Purge(const MappedFeatures& features);
};
