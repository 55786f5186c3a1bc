#pragma once

#include "host/core/Math.h"
#include "host/core/Uuid.h"
#include "host/model/Features.h"

// A part container holds a part, the part its rendering bag, the bag effects features, and each of those
// its mappings. A mapping together with its effects is a mapped material. Nothing keeps its holder alive.

class VYRIPrtPart : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPrtPart)
};

class VYRIPrtContainer : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPrtContainer)
    /// It answers `VYRIPrtPart`.
    virtual VYRBaseUnknown_var GetPart() const = 0;
};

/// The container of a new part with an empty bag. It answers `VYRIContainer`.
VYRVar<VYRIPrtContainer> VYRCreatePartContainer();

/// A feature that stands in a part.
class VYRIMmiMechanicalFeature : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMmiMechanicalFeature)
    /// Null when the part is gone.
    virtual VYRBaseUnknown_var GetPart() const = 0;
};

/// A part's rendering bag, of the late type "RenderingBag".
class VYRIMmiRBag : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMmiRBag)
    /// A copy, in the order of creation.
    virtual VYRListPtrVYRBaseUnknown GetFeatures() const = 0;
    virtual void RemoveFeature(const VYRBaseUnknown* feature) = 0;
};

class VYRMmlDefaultVisProperties {
public:
    /// Null for null.
    static VYRVar<VYRIMmiRBag> GetRenderingBag(const VYRIPrtPart* part);
};

/// Places its effects on the geometry. It answers `VYRIHardwarePositionedMaterial`, `LifeCycleObject` and
/// `VYRISpecObject`, with the effects as its father.
class VYRIRenderingMapping : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRenderingMapping)
    /// The attribute that lists the features which use the mapping.
    static constexpr std::string_view kUsersAttribute = "ListOfLinkToEffectFeature";

    virtual std::optional<VYRUuid> GetUuid() const = 0;
    virtual void SetUuid(std::optional<VYRUuid> identifier) = 0;
    virtual VYRMathTransformation GetTransformation() const = 0;
    virtual void SetTransformation(const VYRMathTransformation& transformation) = 0;
    /// Copies the placement, but neither the identifier nor the users.
    virtual void CopyFrom(const VYRIRenderingMapping* source) = 0;
    /// Links a feature to the mapping for as long as that feature lives.
    virtual void AddUser(VYRISpecObject* feature) = 0;
};
using VYRIRenderingMapping_var = VYRVar<VYRIRenderingMapping>;

/// Whether an effects feature counts among the plastic materials of its part.
enum class VYREffectsMode : unsigned { Plastic = 0, Other = 1 };

/// The data version of effects features.
inline constexpr int kEffectsVersion = 207;

/// An effects feature, of the late type "RenderingPropertiesFeature". It answers `VYRIPlasticMaterial`,
/// `VYRIRenderingMaterial`, `VYRISpecObject` and `LifeCycleObject`.
class VYRIRenderingEffects : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRenderingEffects)
    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    virtual VYREffectsMode GetMode() const = 0;
    virtual void SetMode(VYREffectsMode mode) = 0;
    /// Two texts that applications keep with the effects.
    virtual VYRUnicodeString GetFirstText() const = 0;
    virtual void SetFirstText(VYRUnicodeString text) = 0;
    virtual VYRUnicodeString GetSecondText() const = 0;
    virtual void SetSecondText(VYRUnicodeString text) = 0;
    /// Copies every value, the material's included, but no mapping.
    virtual void CopyFrom(const VYRIRenderingEffects* source) = 0;

    /// A copy, in the order of creation.
    virtual VYRList<VYRIRenderingMapping_var> GetMappings() const = 0;
    virtual void RemoveMapping(const VYRIRenderingMapping* mapping) = 0;
};
using VYRIRenderingEffects_var = VYRVar<VYRIRenderingEffects>;

/// The component "VYRRmaFactory". Each operation gives null for null.
class VYRIRmaFactory : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaFactory)
    virtual VYRIRenderingEffects_var CreateEffects(VYRIMmiRBag* bag) = 0;
    /// The mapping has a new identifier and its graphic material at once.
    virtual VYRIRenderingMapping_var CreateMapping(VYRIRenderingEffects* effects) = 0;
};
