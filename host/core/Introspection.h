#pragma once

#include "host/core/Object.h"

#include <optional>
#include <variant>

/// A text, or an object that may be null.
using VYRSYPValue = std::variant<VYRUnicodeString, VYRBaseUnknown_var>;

/// What a class publishes, so that views can show its objects without knowing it.
struct VYRSYPMetaClass {
    struct Property {
        std::string_view name;
        /// "VYRUnicodeString", or the class of which an object must be a kind.
        std::string_view typeName;
        VYRSYPValue (*get)(const VYRBaseUnknown& object);
        /// Null for a property that is only read. It is given values of the property's type only.
        void (*set)(VYRBaseUnknown& object, const VYRSYPValue& value) = nullptr;
    };
    std::vector<Property> properties;
    /// Makes an object of the class, whose first reference goes to the caller.
    VYRBaseUnknown* (*create)();
};

/// The builder of class X is the factory "XSYPMetaClassBuilder".
class VYRSYPMetaClassBuilder : public VYRBaseUnknown {
    VYR_CLASS(VYRSYPMetaClassBuilder, VYRBaseUnknown)
    virtual VYRSYPMetaClass Build() const = 0;
};

class VYRISYPIntrospectable : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRISYPIntrospectable)
    /// Nothing for an unknown name.
    virtual std::optional<VYRSYPValue> GetProperty(std::string_view name) const = 0;
    /// Fails for an unknown name, a property that is only read, and a value of another type.
    virtual VYRStatus SetProperty(std::string_view name, const VYRSYPValue& value) = 0;
};

/// An extension derives from it to publish what the builder of its object's class declares.
class VYRSYPIntrospectableAdapter : public VYRISYPIntrospectable {
    VYR_CLASS(VYRSYPIntrospectableAdapter, VYRISYPIntrospectable)
    std::optional<VYRSYPValue> GetProperty(std::string_view name) const override;
    VYRStatus SetProperty(std::string_view name, const VYRSYPValue& value) override;

private:
    std::optional<VYRSYPMetaClass::Property> Find(std::string_view name) const;
};
