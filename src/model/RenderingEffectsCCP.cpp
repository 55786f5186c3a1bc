#include "model/RenderingEffectsCCP.h"

#include "model/PartEffectsPrivate.h"

namespace {

/// The registry of the part into which a feature is being pasted, or null.
VYRVar<VYRIRmaPartEffectsPrivate> DestinationOf(const VYRBaseUnknown* source,
                                                const VYRBaseUnknown_Associations& associations) {
    const auto feature = VYRQuery<VYRISpecObject>(source);
    const auto container =
        feature ? VYRQuery<VYRIPrtContainer>(associations.IsAssociatedTo(feature->GetContainer())) : nullptr;
    const auto part = container ? VYRQuery<VYRIPrtPart>(container->GetPart()) : nullptr;
    return VYRQuery<VYRIRmaPartEffectsPrivate>(VYRMmlDefaultVisProperties::GetRenderingBag(part));
}

class Paste {
public:
    Paste(VYRIRenderingEffects* source, VYRIRmaPartEffectsPrivate* registry)
        : m_source(source), m_registry(registry), m_partEffects(VYRQuery<VYRIRmaPartEffects>(registry)) {
        for (const auto& mapping : source->GetMappings())
            if (const auto identifier = mapping->GetUuid())
                m_mappings.emplace_back(*identifier, mapping);
    }

    /// The effects that stand for the source in the destination; null when none could be created.
    VYRIRenderingEffects_var Run() {
        const auto known = FindEffects();
        if (!known)
            return CopyEffects();
        for (const auto& [identifier, mapping] : m_mappings)
            if (!m_partEffects->GetRenderingFeatureFromUUID(identifier))
                AddMapping(known, identifier);
        return known;
    }

private:
    /// The effects that hold the last of the source's identifiers which the destination knows.
    VYRIRenderingEffects_var FindEffects() const {
        VYRIRenderingEffects_var effects;
        for (const auto& [identifier, mapping] : m_mappings)
            if (const auto known =
                    VYRQuery<VYRISpecObject>(m_partEffects->GetRenderingFeatureFromUUID(identifier)))
                effects = VYRQuery<VYRIRenderingEffects>(known->GetFather());
        return effects;
    }

    VYRIRenderingEffects_var CopyEffects() {
        m_registry->InitTable();
        const auto effects = m_registry->CreateEffects();
        if (!effects)
            return nullptr;
        effects->CopyFrom(m_source);
        for (const auto& [identifier, mapping] : m_mappings)
            AddMapping(effects, identifier, mapping);
        return effects;
    }

    /// A new mapping under the source's identifier, placed as `placedLike` when there is one, and then
    /// registered once it stands there.
    void AddMapping(VYRIRenderingEffects* effects, const VYRUuid& identifier,
                    const VYRIRenderingMapping* placedLike = nullptr) {
        const auto mapping = m_registry->CreateMapping(effects);
        if (!mapping)
            return;
        mapping->SetUuid(identifier);
        if (placedLike)
            mapping->SetTransformation(placedLike->GetTransformation());
        m_registry->AddGraphicMat(mapping, identifier);
    }

    VYRIRenderingEffects* m_source;
    VYRIRmaPartEffectsPrivate* m_registry;
    VYRVar<VYRIRmaPartEffects> m_partEffects;
    /// The source's mappings that have an identifier.
    std::vector<std::pair<VYRUuid, VYRIRenderingMapping_var>> m_mappings;
};

} // namespace

VYRRmaRenderingEffectsCCP::VYRRmaRenderingEffectsCCP() {
    kTrace.Print(2,
                 "(VYRRmaRenderingEffectsCCP::VYRRmaRenderingEffectsCCP) Constructor of feature extension\n");
}

VYRRmaRenderingEffectsCCP::~VYRRmaRenderingEffectsCCP() {
    kTrace.Print(2, "(VYRRmaRenderingEffectsCCP::~VYRRmaRenderingEffectsCCP) Destructor\n");
}

VYRStatus VYRRmaRenderingEffectsCCP::CompletePaste(VYRBaseUnknown_Associations& associations) {
    const auto source = VYRQuery<VYRIRenderingEffects>(this);
    const auto destination = source ? DestinationOf(source, associations) : nullptr;
    // A bag with no public face cannot tell which identifiers it already knows.
    const bool canPaste = destination && VYRQuery<VYRIRmaPartEffects>(destination);
    if (const auto counterpart = canPaste ? Paste(source, destination).Run() : nullptr)
        associations.AddAssociation(source, counterpart);
    return kOk;
}

VYRStatus VYRRmaRenderingEffectsCCP::Update(VYRBaseUnknown_Associations&) {
    kTrace.Print(2, "(VYRRmaRenderingEffectsCCP::Update) \n");
    return kOk;
}
