/*
 * Reads and writes an object's published properties by name: each call builds the metaclass
 * afresh, picks the property and calls its accessor on the extended object, not on this adapter.
 */
#include "host/core/Introspection.h"

#include "host/core/Dictionary.h"

namespace {

bool IsOfTypeNamed(const VYRSYPValue& value, std::string_view typeName) {
    const bool wantsText = typeName == "VYRUnicodeString";
    const auto* object = std::get_if<VYRBaseUnknown_var>(&value);
    // A null object passes for whatever object type is named, so setters must accept null; a text
    // passes only for "VYRUnicodeString".
    return object ? !wantsText && (!*object || (*object)->IsAKindOf(typeName)) : wantsText;
}

} // namespace

std::optional<VYRSYPMetaClass::Property> VYRSYPIntrospectableAdapter::Find(std::string_view name) const {
    const VYRString builderName = VYRString(GetImpl()->IsA()) + "SYPMetaClassBuilder";
    if (const auto builder = VYRInstantiateComponent<VYRSYPMetaClassBuilder>(builderName))
        for (const VYRSYPMetaClass::Property& property : builder->Build().properties)
            if (property.name == name)
                return property;
    // A class without a builder ends here too, as if it published nothing.
    return std::nullopt;
}

std::optional<VYRSYPValue> VYRSYPIntrospectableAdapter::GetProperty(std::string_view name) const {
    const auto property = Find(name);
    return property ? std::optional(property->get(*GetImpl())) : std::nullopt;
}

VYRStatus VYRSYPIntrospectableAdapter::SetProperty(std::string_view name, const VYRSYPValue& value) {
    const auto property = Find(name);
    if (!property || !property->set || !IsOfTypeNamed(value, property->typeName))
        return kFailed;
    property->set(*GetImpl(), value);
    return kOk;
}
