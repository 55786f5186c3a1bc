#pragma once

#include "host/core/Object.h"

#include <optional>

/// The store in which features are created.
class VYRIContainer : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIContainer)
};
using VYRIContainer_var = VYRVar<VYRIContainer>;

class VYRISpecObject;
using VYRISpecObject_var = VYRVar<VYRISpecObject>;

/// A feature of the model.
class VYRISpecObject : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRISpecObject)
    /// May be null.
    virtual VYRIContainer_var GetContainer() const = 0;
    /// Brings whatever shows the feature up to date.
    virtual void Update() {}
    /// The feature under which this one stands; may be null.
    virtual VYRISpecObject_var GetFather() const { return nullptr; }
    /// The features that a list attribute links; none for an unknown key.
    virtual VYRListPtrVYRBaseUnknown GetAttributeValues(std::string_view /*key*/) const { return {}; }
    /// The feature's results of that class, such as its bodies.
    virtual VYRListPtrVYRBaseUnknown QueryByClassName(std::string_view /*className*/) const { return {}; }
};

/// The icon that stands for a feature. An extension provides it.
class VYRIIcon : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIIcon)
    /// The name of one of the host's icons.
    virtual VYRUnicodeString GetIconName() const = 0;
    /// Fails for a feature whose icon is fixed.
    virtual VYRStatus SetIconName(const VYRUnicodeString& name) = 0;
};

/// A feature's attributes by key.
class VYRISpecAttrAccess : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRISpecAttrAccess)
    /// Nothing when the key does not exist or has no value.
    virtual std::optional<int> GetInteger(std::string_view key) const = 0;
};

class LifeCycleObject : public virtual VYRBaseUnknown {
    VYR_INTERFACE(LifeCycleObject)
    /// Deletes the object from the model. Pointers to it stay valid, but it has no content any more.
    virtual void remove() = 0;
};
