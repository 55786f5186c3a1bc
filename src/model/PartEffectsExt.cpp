/*
 * Creates, looks up, saves, restores and removes the mapped materials of a part. The state is in
 * the registry on the same bag, which Registry fetches anew for each call. FilledRegistry has the
 * table read from the bag before it is used. New materials go through CreateMapping, then receive
 * their mode or values, and reach the registry last, through Register. Removal goes through Purge,
 * which keeps effects, registry and model in step.
 */
#include "model/PartEffectsExt.h"

#include "model/ValueRecord.h"

namespace {

// False also for a mapping that is null or gives no VYRISpecObject, so that one whose users cannot
// be read is kept.
bool IsUnused(const VYRIRenderingMapping* mapping) {
    const auto feature = VYRQuery<VYRISpecObject>(mapping);
    return feature && feature->GetAttributeValues(VYRIRenderingMapping::kUsersAttribute).IsEmpty();
}

} // namespace

VYRRmaPartEffectsExt::VYRRmaPartEffectsExt() {
    kTrace.Print(2, "(VYRRmaPartEffectsExt::VYRRmaPartEffectsExt) CTOR of %x \n", this);
}

VYRRmaPartEffectsExt::~VYRRmaPartEffectsExt() {
    kTrace.Print(2, "(VYRRmaPartEffectsExt::~VYRRmaPartEffectsExt) DTOR of %x \n", this);
}

std::optional<VYRUuid> VYRRmaPartEffectsExt::CreateGraphicMat(VYREffectsMode mode) {
    // Refused before anything is created, so a mode beyond `Other` leaves the model unchanged.
    if (mode > VYREffectsMode::Other)
        return std::nullopt;
    const auto created = CreateMapping();
    if (!created)
        return std::nullopt;
    // The registry lists only materials that are complete.
    created->effects->SetMode(mode);
    return Register(*created) ? std::optional(created->identifier) : std::nullopt;
}

VYRBaseUnknown_var VYRRmaPartEffectsExt::GetRenderingFeatureFromUUID(const VYRUuid& identifier) {
    kTrace.Print(2, "(VYRRmaPartEffectsExt::GetRenderingFeatureFromUUID)\n");
    VYRIRmaPartEffectsPrivate* registry = FilledRegistry();
    return registry ? registry->GetTableMaterial(identifier.UUID_to_chaine()) : nullptr;
}

VYRGraphicMaterial* VYRRmaPartEffectsExt::GetGraphicMatFromUUID(const VYRUuid& identifier) {
    kTrace.Print(2, "(VYRRmaPartEffectsExt::GetGraphicMatFromUUID)\n");
    VYRIRmaPartEffectsPrivate* registry = FilledRegistry();
    return registry ? registry->GetTableGraphicMat(identifier.UUID_to_chaine()) : nullptr;
}

VYRStatus VYRRmaPartEffectsExt::RemoveUnusedMapping(const VYRUuid& identifier) {
    const auto bag = VYRQuery<VYRIMmiRBag>(this);
    // The plain registry is enough here, because GetFeatureFromUUID fills the table itself.
    VYRIRmaPartEffectsPrivate* registry = Registry();
    if (!bag || !registry)
        return kFailed;
    const MappedFeatures found = registry->GetFeatureFromUUID(identifier);
    // The whole effects feature goes with its mapping, so it must hold no other. With two mappings
    // the call fails, even when the one asked for is unused.
    if (!found.effects || !IsUnused(found.mapping) || found.effects->GetMappings().Size() != 1)
        return kFailed;
    Purge(found);
    bag->RemoveFeature(found.effects);
    return kOk;
}

VYRStatus VYRRmaPartEffectsExt::CleanUnusedMappings() {
    const auto bag = VYRQuery<VYRIMmiRBag>(this);
    if (!bag || !Registry())
        return kFailed;
    // EffectsOf builds a list of its own, so taking features out of the bag does not disturb this
    // loop.
    for (const auto& effects : EffectsOf(bag)) {
        for (const auto& mapping : effects->GetMappings())
            if (IsUnused(mapping))
                Purge({effects, mapping});
        // Effects with three mappings, two of them unused, keep one and stay in the bag. Effects
        // that had no mapping from the start are removed as well.
        if (effects->GetMappings().IsEmpty())
            bag->RemoveFeature(effects);
    }
    return kOk;
}

VYRStatus VYRRmaPartEffectsExt::CheckGraphicMats() {
    VYRIRmaPartEffectsPrivate* registry = FilledRegistry();
    // An empty table and a missing registry give the same answer, `kFailed`.
    return registry && registry->NbGraphicMats() > 0 ? kOk : kFailed;
}

std::optional<VYRMappedMaterial> VYRRmaPartEffectsExt::CreateNewGraphicMat() {
    auto created = CreateMapping();
    return created && Register(*created) ? created : std::nullopt;
}

VYRStatus VYRRmaPartEffectsExt::GetValuesOfGraphicMat(const VYRUuidList& identifiers,
                                                      VYRMappedMaterialValues& values) {
    VYRIRmaPartEffectsPrivate* registry = FilledRegistry();
    if (!registry)
        return kFailed;
    for (const VYRUuid& identifier : identifiers)
        AppendRecord(registry->GetFeatureFromUUID(identifier), values);
    return kOk;
}

// `identifiers` goes in as the wanted list and comes out as the materials that now exist. Records
// are matched by position. With A, B and C wanted, A known and two complete records, A is kept, B
// is made from the second record and C has none, so the result is `kInvalidArgument`. A material
// made here is listed under its own new identifier, not the wanted one.
VYRStatus VYRRmaPartEffectsExt::CreateGraphicMatFromValues(const VYRMappedMaterialValues& values,
                                                           VYRUuidList& identifiers) {
    // With one of these lists empty, `identifiers` is left as it came.
    if (values.integers.IsEmpty() || values.reals.IsEmpty() || values.texts.IsEmpty())
        return kOk;
    const VYRUuidList wanted = std::exchange(identifiers, {});
    VYRStatus status = kOk;
    bool recordMissing = false;
    for (int record = 0; record < wanted.Size(); ++record) {
        // The list counts from 1, the records from 0.
        const VYRUuid& identifier = wanted[record + 1];
        if (GetRenderingFeatureFromUUID(identifier)) {
            identifiers.Append(identifier);
        } else if (record >= CompleteRecords(values)) {
            recordMissing = true;
        } else if (const auto created = CreateMapping()) {
            // Registered once it has its values: the registry lists only materials that are complete.
            ApplyRecord(values, record, {created->effects, created->mapping});
            if (Register(*created))
                identifiers.Append(created->identifier);
            else
                status = kFailed;
        } else {
            status = kFailed; // A later success must not hide that a material is lost.
        }
    }
    // A missing record outranks a failed creation. In both cases `identifiers` still holds what
    // was found or made.
    return recordMissing ? kInvalidArgument : status;
}

VYRIRmaPartEffectsPrivate* VYRRmaPartEffectsExt::FilledRegistry() const {
    VYRIRmaPartEffectsPrivate* registry = Registry();
    // The result is not checked: if the fill fails, the caller gets the registry with the table as
    // it stands.
    if (registry)
        registry->InitTable();
    return registry;
}

std::optional<VYRMappedMaterial> VYRRmaPartEffectsExt::CreateMapping() const {
    // The table is filled before the mapping is made. A fill after registration could meet the new
    // mapping in the bag and enter it a second time.
    VYRIRmaPartEffectsPrivate* registry = FilledRegistry();
    return registry ? registry->CreateMappingForFeature() : std::nullopt;
}

bool VYRRmaPartEffectsExt::Register(const VYRMappedMaterial& created) {
    VYRIRmaPartEffectsPrivate* registry = Registry();
    return registry && Succeeded(registry->AddGraphicMat(created.mapping, created.identifier));
}

void VYRRmaPartEffectsExt::Purge(const MappedFeatures& features) {
    features.effects->RemoveMapping(features.mapping);
    // A mapping that was never registered makes this fail, which does no harm: the aim is only
    // that no entry remains.
    if (VYRIRmaPartEffectsPrivate* registry = Registry())
        registry->RemoveGraphicMat(features.mapping);
    // Last, because both steps above still need the mapping to find what they must remove.
    DeleteFeature(features.mapping);
}
