#pragma once

#include "host/core/Object.h"

/// Makes an object, whose first reference goes to the caller. The argument and the result may be null.
using VYRCreator = VYRBaseUnknown* (*)(VYRBaseUnknown* argument);

/// The creator of a class that needs no argument.
template <class T> VYRBaseUnknown* VYRCreate(VYRBaseUnknown*) { return new T; }

/// The object modeler's register of what can be created by name. Libraries fill it as they are loaded,
/// and stay loaded.
class VYRDictionary {
public:
    struct Entry {
        const char* className;
        VYRCreator create;
        /// Empty for a factory, which is found by its class name.
        VYRIID interfaceId = {};
        const char* lateType = kNoLateType;
        VYRClassKind kind = VYRClassKind::Implementation;
        const char* library = "RenderingHost";
    };

    /// The entry of a class that implements an interface, taken from its meta-class.
    template <class Class, class Interface> static Entry EntryOf(VYRCreator create = VYRCreate<Class>) {
        const VYRMetaClass& meta = Class::MetaObject();
        return {meta.name, create, Interface::ClassName(), meta.lateType, meta.kind, meta.library};
    }

    /// Always true, so that the call can initialise a static.
    static bool Register(std::initializer_list<Entry> entries);
    static const std::vector<Entry>& Entries();

    /// Null when there is no factory of that name.
    static VYRCreator FindFactory(std::string_view className);
    /// A new object from the factory of that name, or null. The caller holds its first reference.
    static VYRBaseUnknown* CreateByName(std::string_view className, VYRBaseUnknown* argument = nullptr);

private:
    friend class VYRBaseUnknown;
    static VYRBaseUnknown* CreateExtension(const VYRBaseUnknown& object, VYRIID id);
};

/// A new component seen through `Interface`; null when the name is unknown or it does not answer.
template <class Interface> VYRVar<Interface> VYRInstantiateComponent(std::string_view name) {
    return VYRQuery<Interface>(VYRBaseUnknown_var::Adopt(VYRDictionary::CreateByName(name)));
}

/// An object that is nothing but its late type: all it can do comes from that type's extensions.
VYRBaseUnknown_var VYRCreateLateTypeObject(VYRString lateType);
