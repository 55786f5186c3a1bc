#include "host/model/Parts.h"

#include "host/core/Dictionary.h"
#include "host/model/HardwarePositionedMaterial.h"
#include "host/model/PlasticMaterial.h"
#include "host/visu/GraphicMaterial.h"

namespace {

template <class T> void RemoveFrom(VYRList<VYRVar<T>>& list, const VYRBaseUnknown* object) {
    if (const int position = list.Locate(VYRQuery<T>(object)))
        list.RemovePosition(position);
}

/// A feature that stands under another.
class ChildFeature : public VYRISpecObject {
public:
    explicit ChildFeature(VYRISpecObject* father) : m_father(father) {}
    VYRISpecObject_var GetFather() const override { return m_father.Get(); }
    VYRIContainer_var GetContainer() const override { return m_father ? m_father->GetContainer() : nullptr; }

private:
    VYRWeak<VYRISpecObject> m_father;
};

class Mapping : public ChildFeature,
                public VYRIRenderingMapping,
                public VYRIHardwarePositionedMaterial,
                public LifeCycleObject {
public:
    using ChildFeature::ChildFeature;

    std::optional<VYRUuid> GetUuid() const override { return m_identifier; }
    void SetUuid(std::optional<VYRUuid> identifier) override { m_identifier = std::move(identifier); }
    VYRMathTransformation GetTransformation() const override { return m_transformation; }
    void SetTransformation(const VYRMathTransformation& value) override { m_transformation = value; }
    void CopyFrom(const VYRIRenderingMapping* source) override {
        m_transformation = source->GetTransformation();
    }
    VYRGraphicMaterial* GetGraphicMaterial() const override { return m_graphicMaterial; }

    void AddUser(VYRISpecObject* feature) override { m_users.emplace_back(feature); }
    VYRListPtrVYRBaseUnknown GetAttributeValues(std::string_view key) const override {
        VYRListPtrVYRBaseUnknown users;
        for (const auto& user : m_users)
            if (user && key == kUsersAttribute)
                users.Append(user.Get());
        return users;
    }

    void remove() override {
        m_identifier.reset();
        m_graphicMaterial = nullptr;
        if (const auto effects = VYRQuery<VYRIRenderingEffects>(GetFather()))
            effects->RemoveMapping(this);
    }

private:
    std::optional<VYRUuid> m_identifier = VYRUuid::Create();
    VYRMathTransformation m_transformation;
    VYRVar<VYRGraphicMaterial> m_graphicMaterial = VYRMake<VYRGraphicMaterial>();
    std::vector<VYRWeak<VYRISpecObject>> m_users;
};

/// The class name is its late type.
class RenderingPropertiesFeature : public VYRPlasticMaterial,
                                   public ChildFeature,
                                   public VYRIRenderingEffects,
                                   public LifeCycleObject {
    VYR_CLASS(RenderingPropertiesFeature, VYRPlasticMaterial)
    explicit RenderingPropertiesFeature(VYRISpecObject* bag)
        : VYRPlasticMaterial(kEffectsVersion), ChildFeature(bag) {}

    int GetId() const override { return m_id; }
    void SetId(int id) override { m_id = id; }
    VYREffectsMode GetMode() const override { return m_mode; }
    void SetMode(VYREffectsMode mode) override { m_mode = mode; }
    VYRUnicodeString GetFirstText() const override { return m_firstText; }
    void SetFirstText(VYRUnicodeString text) override { m_firstText = std::move(text); }
    VYRUnicodeString GetSecondText() const override { return m_secondText; }
    void SetSecondText(VYRUnicodeString text) override { m_secondText = std::move(text); }

    using VYRPlasticMaterial::CopyFrom;
    void CopyFrom(const VYRIRenderingEffects* source) override {
        m_id = source->GetId();
        m_mode = source->GetMode();
        m_firstText = source->GetFirstText();
        m_secondText = source->GetSecondText();
        if (const auto material = VYRQuery<VYRPlasticMaterial>(source)) {
            VYRPlasticMaterial::CopyFrom(material);
            SetMappingType(material->GetMappingType());
            SetAdaptiveCoefficient(material->GetAdaptiveCoefficient());
        }
    }

    VYRList<VYRIRenderingMapping_var> GetMappings() const override { return m_mappings; }
    void RemoveMapping(const VYRIRenderingMapping* mapping) override { RemoveFrom(m_mappings, mapping); }
    VYRIRenderingMapping_var AddMapping() {
        m_mappings.Append(VYRMake<Mapping>(this));
        return m_mappings[m_mappings.Size()];
    }

    void remove() override {
        m_mappings.RemoveAll();
        if (const auto bag = VYRQuery<VYRIMmiRBag>(GetFather()))
            bag->RemoveFeature(this);
    }

private:
    int m_id = 0;
    VYREffectsMode m_mode = VYREffectsMode::Plastic;
    VYRUnicodeString m_firstText, m_secondText;
    VYRList<VYRIRenderingMapping_var> m_mappings;
};

/// The class name is its late type.
class RenderingBag : public ChildFeature, public VYRIMmiRBag, public VYRIMmiMechanicalFeature {
    VYR_CLASS(RenderingBag, VYRBaseUnknown)
    using ChildFeature::ChildFeature;

    VYRBaseUnknown_var GetPart() const override { return GetFather(); }
    VYRListPtrVYRBaseUnknown GetFeatures() const override { return m_features; }
    void RemoveFeature(const VYRBaseUnknown* feature) override { RemoveFrom(m_features, feature); }
    VYRIRenderingEffects_var AddEffects() {
        const auto effects = VYRMake<RenderingPropertiesFeature>(this);
        m_features.Append(effects);
        return effects;
    }

private:
    VYRListPtrVYRBaseUnknown m_features;
};

class Part : public VYRISpecObject, public VYRIPrtPart {
public:
    explicit Part(VYRIContainer* container) : m_container(container) {}
    VYRIContainer_var GetContainer() const override { return m_container.Get(); }
    VYRVar<VYRIMmiRBag> Bag() const { return m_bag; }

private:
    VYRWeak<VYRIContainer> m_container;
    VYRVar<RenderingBag> m_bag = VYRMake<RenderingBag>(this);
};

class PartContainer : public VYRIContainer, public VYRIPrtContainer {
public:
    VYRBaseUnknown_var GetPart() const override { return m_part; }

private:
    VYRVar<Part> m_part = VYRMake<Part>(this);
};

class Factory : public VYRIRmaFactory {
public:
    VYRIRenderingEffects_var CreateEffects(VYRIMmiRBag* bag) override {
        const auto holder = VYRQuery<RenderingBag>(bag);
        return holder ? holder->AddEffects() : nullptr;
    }
    VYRIRenderingMapping_var CreateMapping(VYRIRenderingEffects* effects) override {
        const auto holder = VYRQuery<RenderingPropertiesFeature>(effects);
        return holder ? holder->AddMapping() : nullptr;
    }
};

const bool kRegistered = VYRDictionary::Register({{"VYRRmaFactory", VYRCreate<Factory>}});

} // namespace

VYRVar<VYRIPrtContainer> VYRCreatePartContainer() { return VYRMake<PartContainer>(); }

VYRVar<VYRIMmiRBag> VYRMmlDefaultVisProperties::GetRenderingBag(const VYRIPrtPart* part) {
    const auto known = VYRQuery<Part>(part);
    return known ? known->Bag() : nullptr;
}
