/*
 * Pastes rendering effects from one part into another, clones one material domain onto another,
 * and compares the states of both sides. The paste tests fill the source part through its
 * registry, let Paste associate the two containers and complete the paste, then look the results
 * up in the destination by the source's identifiers. The clone tests take the rendering domains of
 * two samples and hand them to a manager created by its late type. Differences returns one text
 * for the values that differ, so an empty string means equal states.
 */
#include "host/core/Dictionary.h"
#include "host/model/CopyPaste.h"
#include "model/TestPart.h"
#include "workbench/Samples.h"

namespace {

class PasteTest : public testing::Test {
public:
    /// The effects that stand for the pasted ones in the destination.
    VYRIRenderingEffects_var Paste(VYRIRenderingEffects* effects, bool containersAssociated = true) {
        // Made anew for each call, so a second paste can find the result of the first only in the
        // destination, not in what an earlier call recorded here.
        VYRBaseUnknown_Associations associations;
        if (containersAssociated)
            associations.AddAssociation(m_source.container, m_destination.container);
        // kOk does not mean that something was pasted: without associated containers the status is
        // still kOk, and only the null result below tells.
        EXPECT_EQ(VYRQuery<VYRICutAndPastable>(effects)->CompletePaste(associations), kOk);
        return VYRQuery<VYRIRenderingEffects>(associations.IsAssociatedTo(effects));
    }
    VYRUuid AddMovedMapping(const VYRMappedMaterial& material) {
        // The new mapping joins the effects that own the given one, so both identifiers lead to
        // the same effects.
        const VYRUuid identifier = m_source.registry->CreateEffectMapping(material.identifier).value();
        m_source.Find(identifier).mapping->SetTransformation(kMoved);
        return identifier;
    }

    TestPart m_source, m_destination;
};

/// The host's own domains always hold a material.
struct DomainOf : VYRIMaterialDomain {
    explicit DomainOf(VYRBaseUnknown* content) : element(content) {}
    // Answers each name with the same element, so the null or untyped object reaches Clone
    // whichever name it asks for.
    VYRBaseUnknown_var GetElement(std::string_view) const override { return element; }
    VYRIMaterialReference_var GetMaterialReference() const override { return nullptr; }
    VYRBaseUnknown_var element;
};

VYRIMaterialDomain_var RenderingDomain(const Sample& sample) {
    return sample.reference->GetDomains({VYRMaterialTools::GetDomainRenderingType()})[1];
}

VYRStatus Clone(VYRIMaterialDomain* source, VYRIMaterialDomain* target) {
    const auto manager = VYRCreateLateTypeObject("Rendering_MaterialDomainManager");
    return VYRQuery<VYRIMaterialDomainAuthoring>(manager)->Clone(source, target);
}

} // namespace

TEST_F(PasteTest, FirstPasteCopiesTheFeatureAndTheSecondCreatesNothing) {
    const VYRMappedMaterial material = m_source.Add(7);
    VYRQuery<VYRIPlasticMaterial>(material.effects)->SetRoughness(0.1, Notify::No);
    VYRQuery<VYRIRenderingMaterial>(material.effects)->SetMappingType(VYRMappingType::UV);
    const VYRUuid moved = AddMovedMapping(material);
    // This third mapping has no identifier. It is left behind by the paste, which is why the
    // pasted effects count two mappings below.
    m_source.registry->CreateMapping(material.effects)->SetUuid(std::nullopt);

    const auto pasted = Paste(material.effects);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(Differences(StateOf(material.effects), StateOf(pasted)), "");
    EXPECT_EQ(pasted->GetId(), 7);
    ASSERT_EQ(m_destination.Find(moved).effects, pasted);
    EXPECT_EQ(m_destination.Find(moved).mapping->GetUuid(), moved);
    EXPECT_EQ(m_destination.Find(moved).mapping->GetTransformation(), kMoved);

    // The destination knows the identifiers by now, so the paste returns the effects it already
    // has.
    EXPECT_EQ(Paste(material.effects), pasted);
    EXPECT_EQ(m_destination.FeatureCount(), 1);
    EXPECT_EQ(pasted->GetMappings().Size(), 2);
    EXPECT_EQ(m_destination.registry->NbGraphicMats(), 2);
}

TEST_F(PasteTest, MissingMappingsJoinTheEffectsOfTheLastKnownOneUnmoved) {
    const VYRMappedMaterial material = m_source.Add();
    const VYRUuid second = AddMovedMapping(material), missing = AddMovedMapping(material);
    VYRIRenderingEffects_var last;
    // The destination knows two of the three identifiers, each under effects of its own; `last`
    // ends as the effects of `second`.
    for (const VYRUuid& identifier : {material.identifier, second}) {
        last = m_destination.registry->CreateEffects();
        m_destination.registry->CreateMapping(last)->SetUuid(identifier);
    }

    EXPECT_EQ(Paste(material.effects), last);
    EXPECT_EQ(m_destination.FeatureCount(), 2);
    ASSERT_EQ(m_destination.Find(missing).effects, last);
    EXPECT_EQ(m_destination.Find(missing).mapping->GetTransformation(), VYRMathTransformation());
}

TEST_F(PasteTest, NeedsADestinationButNoMapping) {
    const auto empty = m_source.registry->CreateEffects();
    EXPECT_FALSE(Paste(empty, false));
    EXPECT_EQ(m_destination.FeatureCount(), 0);
    EXPECT_TRUE(Paste(empty));
    EXPECT_EQ(m_destination.FeatureCount(), 1);
}

TEST(CloneTest, CopiesTheValuesAndTheCoefficientOfAManualMappingOnly) {
    const Sample source = CreateSample("source"), target = CreateSample("target");
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(source.material);
    source.material->SetDiffuseColor({1, 0, 0}, Notify::No);
    rendering->SetAdaptiveCoefficient(12);
    // The order matters: the automatic case leaves the target's 6 in place, then the manual one
    // copies the 12. The other way round, the target would already hold 12 and the first text
    // would never appear.
    const std::pair<VYRMappingType, const char*> cases[] = {
        {VYRMappingType::AutomaticAdaptive, "rendering.AdaptiveCoefficient: 12 became 6\n"},
        {VYRMappingType::ManualAdaptive, ""}};
    for (const auto& [type, differences] : cases) {
        rendering->SetMappingType(type);
        EXPECT_EQ(Clone(RenderingDomain(source), RenderingDomain(target)), kOk);
        EXPECT_EQ(Differences(StateOf(source.material), StateOf(target.material)), differences);
    }
}

TEST(CloneTest, FailsWhenNothingCanBeCopied) {
    const auto domain = RenderingDomain(CreateSample("material"));
    const std::pair<VYRIMaterialDomain_var, VYRStatus> cases[] = {
        {nullptr, kInvalidArgument},
        {VYRMake<DomainOf>(nullptr), kFailed},
        {VYRMake<DomainOf>(VYRMake<VYRBaseUnknown>()), kFailed}};
    for (const auto& [other, status] : cases) {
        EXPECT_EQ(Clone(domain, other), status);
        // A bad domain gives the same status as source and as target.
        EXPECT_EQ(Clone(other, domain), status);
    }
}
