/*
 * Checks how a part stores its graphic materials: the flat record of integers, reals and texts,
 * the rebuilding of materials from such records in another part, the removal of unused mappings,
 * and the registry that leads from identifiers to features. Most tests add materials to a
 * TestPart, flatten them with GetValuesOfGraphicMat, sometimes alter the lists, and pass them with
 * identifiers to CreateGraphicMatFromValues. Records and identifiers go together by position, so
 * both sides must keep the same order. The host's lists used here count from one.
 */
#include "host/model/Products.h"
#include "model/GraphicMaterialNameList.h"
#include "model/TestPart.h"

#include <climits>
#include <cmath>

namespace {

/// No two stored values are alike, so that any two that change places show.
VYRMappedMaterial AddUnusual(const TestPart& part) {
    const VYRMappedMaterial added = part.Add(42);
    added.effects->SetFirstText("first");
    added.effects->SetSecondText("second");
    added.mapping->SetTransformation(kMoved);
    VYRQuery<VYRIRenderingMaterial>(added.effects)->SetMappingType(VYRMappingType::ManualAdaptive);
    VYRQuery<VYRIRenderingMaterial>(added.effects)->SetAdaptiveCoefficient(9);
    const auto material = VYRQuery<VYRIPlasticMaterial>(added.effects);
    material->SetMaterialType(VYRMaterialType::Vein, Notify::No);
    material->SetRepeatU(false, Notify::No);
    material->SetFlipU(true, Notify::No);
    material->SetAmbientColor({0.5, 0.25, 1}, Notify::No);
    material->SetDiffuseColor({10 / 255.0, 11 / 255.0, 12 / 255.0}, Notify::No);
    material->SetSpecularColor({13 / 255.0, 14 / 255.0, 15 / 255.0}, Notify::No);
    using M = VYRIPlasticMaterial;
    // Gives 10, 20 and so on up to 110 in the order of the setters below, which is also the order
    // of the first eleven reals of a record.
    double value = 0;
    for (const auto set :
         {&M::SetAmbientCoefficient, &M::SetDiffuseCoefficient, &M::SetSpecularCoefficient, &M::SetRoughness,
          &M::SetReflectivityCoefficient, &M::SetTransparencyCoefficient, &M::SetRotation, &M::SetScaleU,
          &M::SetScaleV, &M::SetTranslationU, &M::SetTranslationV})
        (material->*set)(value += 10, Notify::No);
    return added;
}

VYRMappedMaterialValues Flatten(const TestPart& part, const VYRUuidList& identifiers) {
    VYRMappedMaterialValues values;
    EXPECT_EQ(part.effects->GetValuesOfGraphicMat(identifiers, values), kOk);
    return values;
}

std::vector<int> IdsOf(const TestPart& part, const VYRUuidList& identifiers) {
    std::vector<int> ids;
    for (const VYRUuid& identifier : identifiers)
        ids.push_back(part.Find(identifier).effects->GetId());
    return ids;
}

} // namespace

TEST(PartEffectsTest, RecordHasItsStoredLayoutAndUnknownIdentifiersGetNone) {
    const TestPart part;
    const VYRUuid identifier = AddUnusual(part).identifier;
    // The unknown identifier comes first and adds nothing, so the values hold one record and the
    // call still succeeds.
    const auto values = Flatten(part, {VYRUuid::Create(), identifier});
    // A record has 18 integers. It starts with 207 and the id, and the colours fill positions 10
    // to 18 on a scale of 255. Fractions are cut off: 0.5 gives 127.5 and is stored as 127, 0.25
    // gives 63.75 and is stored as 63.
    EXPECT_EQ(values.integers,
              (VYRRawCollint{207, 42, 3, 5, 9, 0, 1, 1, 0, 127, 63, 255, 10, 11, 12, 13, 14, 15}));
    // After the eleven values come twelve reals for the transformation. kMoved scales by 2 about
    // the point (1, 2, 3), so x becomes 2x - 1: a diagonal of 2 and a translation of (-1, -2, -3).
    EXPECT_EQ(values.reals, (VYRRawColldouble{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 2,
                                              0,  0,  0,  2,  0,  0,  0,  2,  -1, -2,  -3}));
    EXPECT_EQ(values.texts, (VYRListValVYRUnicodeString{identifier.UUID_to_chaine(), "first", "second"}));
}

TEST(PartEffectsTest, MaterialRebuiltInAnotherPartCarriesTheSameValues) {
    const TestPart source, destination;
    const VYRMappedMaterial material = AddUnusual(source);
    VYRUuidList identifiers = {source.Add().identifier, material.identifier};
    auto values = Flatten(source, identifiers);
    // The second record starts after the 18 integers of the first, and its ninth integer is the
    // one changed.
    values.integers[18 + 9] = 0x100; // Flip V: only the low byte counts.
    ASSERT_EQ(destination.effects->CreateGraphicMatFromValues(values, identifiers), kOk);

    ASSERT_EQ(IdsOf(destination, identifiers), (std::vector{0, 42}));
    const MappedFeatures rebuilt = destination.Find(identifiers[2]);
    // The record kept only 127 and 63 of the ambient 0.5 and 0.25, so the source is set to those
    // rounded values before the two are compared.
    VYRQuery<VYRIPlasticMaterial>(material.effects)
        ->SetAmbientColor({127 / 255.0, 63 / 255.0, 1}, Notify::No);
    EXPECT_EQ(Differences(StateOf(material.effects), StateOf(rebuilt.effects)), "");
    EXPECT_EQ(rebuilt.mapping->GetTransformation(), kMoved);
    EXPECT_EQ(rebuilt.effects->GetFirstText() + rebuilt.effects->GetSecondText(), "firstsecond");
    EXPECT_TRUE(destination.effects->GetGraphicMatFromUUID(identifiers[2]));
}

TEST(PartEffectsTest, ColourBeyondAnyIntegerIsStoredAsTheNearest) {
    const TestPart part;
    const VYRMappedMaterial material = part.Add();
    VYRQuery<VYRIPlasticMaterial>(material.effects)->SetAmbientColor({1e300, NAN, 0}, Notify::No);
    const auto values = Flatten(part, {material.identifier});
    // Position 10 holds the ambient red. A value too large is held at the limit, and one that is
    // no number becomes 0.
    EXPECT_EQ(values.integers[10], INT_MAX);
    EXPECT_EQ(values.integers[11], 0);
}

TEST(PartEffectsTest, KnownIdentifiersAndOtherVersionsPassOverTheirRecord) {
    const TestPart source, destination;
    VYRUuidList identifiers;
    for (int id = 1; id <= 4; ++id)
        identifiers.Append(source.Add(id).identifier);
    auto values = Flatten(source, identifiers);
    // Both 206 and 417 differ from the 207 that the records carry, so the second and third records
    // are not read.
    values.integers[18 + 1] = 206;
    values.integers[36 + 1] = 417;
    identifiers[1] = destination.Add(9).identifier;
    EXPECT_EQ(destination.effects->CreateGraphicMatFromValues(values, identifiers), kOk);
    // The known material keeps its 9, the two refused records leave new effects with the default
    // id 0, and the fourth is still read from its own place. That makes one feature that was there
    // and three created.
    EXPECT_EQ(IdsOf(destination, identifiers), (std::vector{9, 0, 0, 4}));
    EXPECT_EQ(destination.FeatureCount(), 4);
}

TEST(PartEffectsTest, IncompleteRecordCreatesNothingAndIsReported) {
    for (int shortList = 0; shortList < 3; ++shortList) {
        const TestPart source, destination;
        VYRUuidList identifiers = {source.Add(1).identifier, source.Add(2).identifier};
        auto values = Flatten(source, identifiers);
        // Positions count from one, so Size() is the last element. Only the second record becomes
        // incomplete; the first can still be rebuilt.
        const auto shorten = [](auto& list) { list.RemovePosition(list.Size()); };
        shortList == 0   ? shorten(values.integers)
        : shortList == 1 ? shorten(values.reals)
                         : shorten(values.texts);
        identifiers.Append(destination.Add(9).identifier);
        EXPECT_EQ(destination.effects->CreateGraphicMatFromValues(values, identifiers), kInvalidArgument);
        // The identifier of the incomplete record is taken out of the list, while the known one
        // after it stays.
        EXPECT_EQ(IdsOf(destination, identifiers), (std::vector{1, 9}));
        EXPECT_EQ(destination.FeatureCount(), 2);
    }
}

TEST(PartEffectsTest, EmptyListsLeaveTheIdentifiersAlone) {
    VYRUuidList identifiers = {VYRUuid::Create()};
    // With no values at all, an unknown identifier is neither created nor taken out of the list.
    EXPECT_EQ(TestPart().effects->CreateGraphicMatFromValues({}, identifiers), kOk);
    EXPECT_EQ(identifiers.Size(), 1);
}

TEST(PartEffectsTest, FailedCreationIsReportedEvenWhenAKnownIdentifierFollows) {
    TestPart part;
    const VYRUuid known = part.Add().identifier;
    // Two records are needed because the known identifier also uses one up.
    const auto values = Flatten(part, {known, known});
    part.container = nullptr; // A bag without its part can create nothing.
    VYRUuidList identifiers = {VYRUuid::Create(), known};
    // The status keeps the first failure, and the list is left with the identifier that does
    // exist.
    EXPECT_EQ(part.effects->CreateGraphicMatFromValues(values, identifiers), kFailed);
    EXPECT_EQ(identifiers, VYRUuidList{known});
}

TEST(PartEffectsTest, CleaningPurgesUnusedMappingsAndEmptyEffects) {
    const TestPart part;
    const auto body = VYRQuery<VYRISpecObject>(VYRCreateSupportFeature());
    const VYRMappedMaterial unused = part.Add(), used = part.Add();
    used.mapping->AddUser(body);
    // An unused mapping in effects that are in use: the mapping must go and the effects must stay.
    const VYRUuid sibling = part.registry->CreateEffectMapping(used.identifier).value();
    // These effects have no mapping, so no identifier leads to them and only a walk through the
    // bag can find them.
    part.registry->CreateEffects();

    EXPECT_EQ(part.effects->CleanUnusedMappings(), kOk);
    EXPECT_EQ(part.bag->GetFeatures(), VYRListPtrVYRBaseUnknown{used.effects});
    EXPECT_EQ(used.effects->GetMappings(), VYRList{used.mapping});
    EXPECT_TRUE(part.effects->GetGraphicMatFromUUID(used.identifier));
    EXPECT_FALSE(part.effects->GetRenderingFeatureFromUUID(unused.identifier));
    EXPECT_FALSE(part.effects->GetRenderingFeatureFromUUID(sibling));
}

TEST(PartEffectsTest, OneMappingIsRemovedOnlyWhenUnusedAndAloneInItsEffects) {
    const TestPart part;
    const auto body = VYRQuery<VYRISpecObject>(VYRCreateSupportFeature());
    const VYRMappedMaterial alone = part.Add(), used = part.Add(), shared = part.Add();
    used.mapping->AddUser(body);
    part.registry->CreateEffectMapping(shared.identifier);

    // Three reasons to refuse: the mapping has a user, its effects hold a second mapping, or the
    // identifier is unknown.
    for (const VYRUuid& kept : {used.identifier, shared.identifier, VYRUuid::Create()})
        EXPECT_EQ(part.effects->RemoveUnusedMapping(kept), kFailed);
    EXPECT_EQ(part.effects->RemoveUnusedMapping(alone.identifier), kOk);
    EXPECT_FALSE(part.effects->GetRenderingFeatureFromUUID(alone.identifier));
    EXPECT_EQ(part.FeatureCount(), 2);
    // Mappings are counted, not effects: one for `used` and two for `shared`.
    EXPECT_EQ(part.registry->NbGraphicMats(), 3);
}

TEST(PartEffectsTest, RegistryReadsTheBagOnceAndSkipsMappingsWithoutIdentifier) {
    const TestPart part;
    const auto before = part.registry->CreateMappingForFeature().value();
    part.registry->CreateMapping(before.effects)->SetUuid(std::nullopt);
    // The first reading takes in what the bag holds by now. Of the two mappings, the one without
    // an identifier is passed over, hence the count of 1.
    EXPECT_EQ(part.effects->CheckGraphicMats(), kOk);
    EXPECT_EQ(part.registry->NbGraphicMats(), 1);
    // A bag with nothing in it gives kFailed.
    EXPECT_EQ(TestPart().effects->CheckGraphicMats(), kFailed);

    const auto after = part.registry->CreateMappingForFeature().value();
    // The bag has been read already, so a mapping made outside the registry stays unknown until it
    // is declared, and it must be declared by the mapping, not by its effects.
    EXPECT_FALSE(part.Find(after.identifier).mapping);
    EXPECT_EQ(part.registry->DeclareGraphicMat(after.identifier, after.effects), kFailed);
    EXPECT_EQ(part.registry->DeclareGraphicMat(after.identifier, after.mapping), kOk);
    EXPECT_EQ(part.Find(after.identifier).effects, after.effects);
}

TEST(PartEffectsTest, EffectsAreFoundByModeAndIdAndTheirMappingsCopied) {
    const TestPart part;
    // These effects are of another mode, so the query for plastic materials below must leave them
    // out.
    EXPECT_TRUE(part.effects->CreateGraphicMat(VYREffectsMode::Other));
    EXPECT_FALSE(part.effects->CreateGraphicMat(VYREffectsMode{2}));
    const VYRMappedMaterial plastic = AddUnusual(part);
    EXPECT_EQ(part.registry->QueryPlasticMaterials(),
              VYRList{VYRQuery<VYRIPlasticMaterial>(plastic.effects)});
    EXPECT_TRUE(VYRIsSame(part.registry->QueryRenderingEffects(42), plastic.effects));
    EXPECT_FALSE(part.registry->QueryRenderingEffects(7));

    const MappedFeatures copy = part.Find(part.registry->CreateEffectMapping(plastic.identifier).value());
    // Copying adds a mapping to the same effects and takes over the transformation of the one it
    // was made from.
    EXPECT_EQ(copy.effects, plastic.effects);
    EXPECT_NE(copy.mapping, plastic.mapping);
    EXPECT_EQ(copy.mapping->GetTransformation(), kMoved);
    EXPECT_FALSE(part.registry->CreateEffectMapping(VYRUuid::Create()));
}

TEST(PartEffectsTest, FirstEntryOfANameOrOfAMappingWins) {
    const auto graphic = VYRMake<VYRGraphicMaterial>();
    const auto first = VYRMake<VYRBaseUnknown>(), second = VYRMake<VYRBaseUnknown>();
    VYRRmaGraphicMaterialNameList list;
    list.Add(graphic, first, "shared");
    list.Add(graphic, second, "shared");
    list.Add(graphic, first, "own");
    list.Add(graphic, second, "");
    EXPECT_EQ(list.GetInterface("shared"), first.Get());
    EXPECT_FALSE(list.GetInterface(""));

    // Removes only the first entry of this mapping, "shared"; its later entry "own" stays.
    EXPECT_EQ(list.Remove(first), kOk);
    EXPECT_EQ(list.GetInterface("shared"), second.Get());
    EXPECT_EQ(list.GetInterface("own"), first.Get());
    // The name now stands for an entry added after the one that goes.
    list.Add(graphic, first, "shared");
    // The list is now second "shared", first "own", second "", first "shared". The first entry of
    // `second` goes, which leaves three, and the name passes on to the last one.
    EXPECT_EQ(list.Remove(second), kOk);
    EXPECT_EQ(list.GetInterface("shared"), first.Get());
    EXPECT_EQ(list.Size(), 3);
    // The graphic material was never entered as a mapping, so there is nothing to remove.
    EXPECT_EQ(list.Remove(graphic), kFailed);
    EXPECT_EQ(list.Add(nullptr, first, "own"), kInvalidArgument);
}
