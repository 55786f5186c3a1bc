#pragma once

#include "host/core/Object.h"

#include <optional>

/// The store in which features are created.
class VYRIContainer : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIContainer)
};
using VYRIContainer_var = VYRVar<VYRIContainer>;

/// A feature of the model.
class VYRISpecObject : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRISpecObject)
    /// May be null.
    virtual VYRIContainer_var GetContainer() const = 0;
    /// Brings whatever shows the feature up to date.
    virtual void Update() {}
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
