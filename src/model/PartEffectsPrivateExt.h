/*
 * Implements the registry on the rendering bag, with a name list as its table. The table starts
 * empty and is filled from the bag by InitTable, after which additions and removals keep it up to
 * date. The lookups that take a text read it as it is, so a caller who needs the bag's mappings
 * must have InitTable run first.
 */
#pragma once

#include "common/Module.h"
#include "model/GraphicMaterialNameList.h"
#include "model/PartEffectsPrivate.h"

class VYRRmaPartEffectsPrivateExt : public VYRIRmaPartEffectsPrivate {
    RMA_EXTENSION(VYRRmaPartEffectsPrivateExt, VYRIRmaPartEffectsPrivate, DataExtension, "RenderingBag")

    VYRStatus DeclareGraphicMat(const VYRUuid& identifier, VYRBaseUnknown* mapping) override;
    VYRStatus AddGraphicMat(VYRBaseUnknown* mapping, const VYRUuid& identifier) override;
    VYRStatus RemoveGraphicMat(const VYRBaseUnknown* mapping) override;
    VYRStatus InitTable() override;

    // Counts entries, not distinct mappings: one registered twice counts twice.
    int NbGraphicMats() const override { return m_table.Size(); }
    VYRGraphicMaterial* GetTableGraphicMat(const VYRString& identifier) const override;
    VYRBaseUnknown* GetTableMaterial(const VYRString& identifier) const override;

    MappedFeatures GetFeatureFromUUID(const VYRUuid& identifier) override;
    VYRList<VYRIPlasticMaterial_var> QueryPlasticMaterials() override;
    VYRISpecObject_var QueryRenderingEffects(int id) const override;

    std::optional<VYRUuid> CreateEffectMapping(const VYRUuid& source) override;
    std::optional<VYRMappedMaterial> CreateMappingForFeature() override;
    VYRIRenderingEffects_var CreateEffects() override;
    VYRIRenderingMapping_var CreateMapping(VYRIRenderingEffects* effects) override;

private:
    /// Null when the part is gone.
    VYRVar<VYRIPrtPart> Part() const;
    /// Null when the part is gone, or the host has no factory.
    VYRVar<VYRIRmaFactory> Factory() const;

    // Set once the bag has been read, and not reset, so mappings made later must be registered one
    // by one.
    bool m_filled = false;
    // Its entries hold references, so a registered mapping stays alive until it is removed here or
    // the registry goes.
    VYRRmaGraphicMaterialNameList m_table;
};
