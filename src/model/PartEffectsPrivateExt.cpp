/*
 * Keeps the table of a part's mapped materials and creates new effects and mappings through the
 * host's factory. InitTable reads the bag into the table once, and AddGraphicMat is the one way
 * in, for the fill as for later additions. The plain table lookups do not trigger the fill,
 * whereas GetFeatureFromUUID does. Creation depends on Part and Factory, which give null when the
 * part cannot be reached.
 */
#include "model/PartEffectsPrivateExt.h"

#include "host/core/Dictionary.h"
#include "host/model/HardwarePositionedMaterial.h"

VYRStatus VYRRmaPartEffectsPrivateExt::DeclareGraphicMat(const VYRUuid& identifier, VYRBaseUnknown* mapping) {
    return AddGraphicMat(mapping, identifier);
}

VYRStatus VYRRmaPartEffectsPrivateExt::AddGraphicMat(VYRBaseUnknown* mapping, const VYRUuid& identifier) {
    const auto positioned = VYRQuery<VYRIHardwarePositionedMaterial>(mapping);
    // The graphic material is read now and stored with the entry, so lookups return the one the
    // mapping had when it was registered.
    VYRGraphicMaterial* graphicMaterial = positioned ? positioned->GetGraphicMaterial() : nullptr;
    return graphicMaterial ? m_table.Add(graphicMaterial, mapping, identifier.UUID_to_chaine()) : kFailed;
}

VYRStatus VYRRmaPartEffectsPrivateExt::RemoveGraphicMat(const VYRBaseUnknown* mapping) {
    // Null is caught here to give `kFailed`; the table itself would answer `kInvalidArgument`.
    return mapping ? m_table.Remove(mapping) : kFailed;
}

VYRStatus VYRRmaPartEffectsPrivateExt::InitTable() {
    if (m_filled)
        return kOk;
    const auto bag = VYRQuery<VYRIMmiRBag>(this);
    // `m_filled` stays false here, so the next call tries again.
    if (!bag)
        return kFailed;
    for (const auto& effects : EffectsOf(bag))
        for (const auto& mapping : effects->GetMappings())
            if (const auto identifier = mapping->GetUuid())
                AddGraphicMat(mapping, *identifier);
    m_filled = true;
    return kOk;
}

VYRGraphicMaterial* VYRRmaPartEffectsPrivateExt::GetTableGraphicMat(const VYRString& identifier) const {
    return m_table.GetGraphicMaterial(identifier);
}

VYRBaseUnknown* VYRRmaPartEffectsPrivateExt::GetTableMaterial(const VYRString& identifier) const {
    return m_table.GetInterface(identifier);
}

MappedFeatures VYRRmaPartEffectsPrivateExt::GetFeatureFromUUID(const VYRUuid& identifier) {
    InitTable();
    const auto feature = VYRQuery<VYRISpecObject>(GetTableMaterial(identifier.UUID_to_chaine()));
    if (!feature)
        return {};
    // The table stores only the mapping; its effects are found as the father of the feature.
    return {VYRQuery<VYRIRenderingEffects>(feature->GetFather()), VYRQuery<VYRIRenderingMapping>(feature)};
}

VYRList<VYRIPlasticMaterial_var> VYRRmaPartEffectsPrivateExt::QueryPlasticMaterials() {
    InitTable();
    VYRList<VYRIPlasticMaterial_var> materials;
    for (const auto& effects : EffectsOf(VYRQuery<VYRIMmiRBag>(this)))
        if (const auto material = VYRQuery<VYRIPlasticMaterial>(effects);
            material && effects->GetMode() == VYREffectsMode::Plastic)
            materials.Append(material);
    return materials;
}

VYRISpecObject_var VYRRmaPartEffectsPrivateExt::QueryRenderingEffects(int id) const {
    for (const auto& effects : EffectsOf(VYRQuery<VYRIMmiRBag>(this)))
        if (effects->GetId() == id)
            return VYRQuery<VYRISpecObject>(effects);
    return nullptr;
}

std::optional<VYRUuid> VYRRmaPartEffectsPrivateExt::CreateEffectMapping(const VYRUuid& source) {
    // This also fills the table before the copy exists, so the fill cannot pick up the copy as
    // well.
    const MappedFeatures found = GetFeatureFromUUID(source);
    const auto copy = found.mapping ? CreateMapping(found.effects) : nullptr;
    const auto identifier = copy ? copy->GetUuid() : std::nullopt;
    if (!identifier)
        return std::nullopt;
    copy->CopyFrom(found.mapping);
    // Registered after CopyFrom, because AddGraphicMat reads the graphic material at that moment.
    return Succeeded(AddGraphicMat(copy, *identifier)) ? identifier : std::nullopt;
}

std::optional<VYRMappedMaterial> VYRRmaPartEffectsPrivateExt::CreateMappingForFeature() {
    const auto effects = CreateEffects();
    const auto mapping = CreateMapping(effects);
    if (const auto identifier = mapping ? mapping->GetUuid() : std::nullopt)
        return VYRMappedMaterial{*identifier, effects, mapping};
    // Reached when the mapping or its identifier is missing. The new effects are deleted so that
    // none stay behind without a usable mapping.
    DeleteFeature(effects);
    return std::nullopt;
}

VYRIRenderingEffects_var VYRRmaPartEffectsPrivateExt::CreateEffects() {
    const auto factory = Factory();
    // A factory implies that Part was found a moment ago, as Factory checks it first.
    return factory ? factory->CreateEffects(VYRMmlDefaultVisProperties::GetRenderingBag(Part())) : nullptr;
}

VYRIRenderingMapping_var VYRRmaPartEffectsPrivateExt::CreateMapping(VYRIRenderingEffects* effects) {
    const auto factory = Factory();
    return factory ? factory->CreateMapping(effects) : nullptr;
}

VYRVar<VYRIPrtPart> VYRRmaPartEffectsPrivateExt::Part() const {
    // The part is looked up on each call and not stored, so no reference to it is held between
    // calls.
    const auto feature = VYRQuery<VYRIMmiMechanicalFeature>(this);
    return feature ? VYRQuery<VYRIPrtPart>(feature->GetPart()) : nullptr;
}

VYRVar<VYRIRmaFactory> VYRRmaPartEffectsPrivateExt::Factory() const {
    return Part() ? VYRInstantiateComponent<VYRIRmaFactory>("VYRRmaFactory") : nullptr;
}
