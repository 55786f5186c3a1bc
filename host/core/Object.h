#pragma once

#include "host/core/Types.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

/// An interface is identified by its class name.
using VYRIID = std::string_view;

enum class VYRClassKind { Implementation = 1, DataExtension = 2, CacheExtension = 3, CodeExtension = 4 };

/// The late type of a class that extends nothing.
inline constexpr const char* kNoLateType = "VYRNull";

/// What the object modeler knows of a class.
struct VYRMetaClass {
    const char* name;
    VYRClassKind kind;
    const VYRMetaClass* base;
    const char* lateType;
    const char* library;

    bool IsAKindOf(std::string_view className) const;
};

#define VYR_META_CLASS(Name, Base, Kind, LateType, Library)                                                  \
public:                                                                                                      \
    static constexpr const char* ClassName() { return #Name; }                                               \
    static const VYRMetaClass& MetaObject() {                                                                \
        static const VYRMetaClass meta{#Name, VYRClassKind::Kind, &Base::MetaObject(), LateType, Library};   \
        return meta;                                                                                         \
    }

#define VYR_OBJECT_CLASS(Name, Base, Kind, LateType, Library)                                                \
    VYR_META_CLASS(Name, Base, Kind, LateType, Library)                                                      \
    const VYRMetaClass& GetMetaObject() const override { return MetaObject(); }

/// Opens the body of an interface. What follows is public.
#define VYR_INTERFACE(Name) VYR_META_CLASS(Name, VYRBaseUnknown, Implementation, kNoLateType, "RenderingHost")
/// Opens the body of a host class that is known by name. What follows is public.
#define VYR_CLASS(Name, Base) VYR_OBJECT_CLASS(Name, Base, Implementation, kNoLateType, "RenderingHost")

/// The base of every counted object and, virtually, of every interface.
///
/// An object and its extensions are one: they share a count and an identity and answer each other's
/// interfaces. An extension is made by the first query for its interface and goes with its object, so
/// it must not hold a reference to that object, nor reach for it in its constructor.
class VYRBaseUnknown {
public:
    /// A new object holds one reference, its maker's.
    VYRBaseUnknown() = default;
    VYRBaseUnknown(const VYRBaseUnknown&) = delete;
    VYRBaseUnknown& operator=(const VYRBaseUnknown&) = delete;
    virtual ~VYRBaseUnknown();

    static constexpr const char* ClassName() { return "VYRBaseUnknown"; }
    static const VYRMetaClass& MetaObject();
    virtual const VYRMetaClass& GetMetaObject() const { return MetaObject(); }
    const char* IsA() const { return GetMetaObject().name; }
    bool IsAKindOf(std::string_view className) const { return GetMetaObject().IsAKindOf(className); }
    /// Whether the extensions of a late type apply. A class name is a late type too.
    virtual bool IsOfType(std::string_view lateType) const { return IsAKindOf(lateType); }

    void AddRef() const;
    void Release() const;

    /// The object that this one extends, or itself.
    VYRBaseUnknown* GetImpl() const { return m_impl; }
    bool IsEqual(const VYRBaseUnknown* other) const { return other && other->m_impl == m_impl; }

    /// The object or the extension that is a `T`, without a reference added; null when none is.
    template <class T> T* QueryInterface() const {
        VYRBaseUnknown& object = *m_impl;
        if (T* found = dynamic_cast<T*>(&object))
            return found;
        for (const auto& extension : object.m_extensions)
            if (T* found = dynamic_cast<T*>(extension.get()))
                return found;
        if constexpr (requires { T::ClassName(); })
            return dynamic_cast<T*>(object.Extend(T::ClassName()));
        return nullptr;
    }

    /// Expires when the object's destruction begins.
    std::weak_ptr<void> Lifetime() const;

private:
    VYRBaseUnknown* Extend(VYRIID id);

    VYRBaseUnknown* m_impl = this;
    int m_references = 1;
    bool m_dying = false;
    std::vector<std::unique_ptr<VYRBaseUnknown>> m_extensions;
    std::shared_ptr<void> m_lifetime;
};

/// Holds one reference to an object, or null.
template <class T> class VYRVar {
public:
    VYRVar() = default;
    VYRVar(T* object) : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    VYRVar(const VYRVar& other) : VYRVar(other.m_object) {}
    VYRVar(VYRVar&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> U> VYRVar(const VYRVar<U>& other) : VYRVar(other.Get()) {}
    VYRVar& operator=(VYRVar other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~VYRVar() {
        if (m_object)
            m_object->Release();
    }

    /// Takes over a reference that the caller holds.
    static VYRVar Adopt(T* object) {
        VYRVar adopted;
        adopted.m_object = object;
        return adopted;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

using VYRBaseUnknown_var = VYRVar<VYRBaseUnknown>;
using VYRListPtrVYRBaseUnknown = VYRList<VYRBaseUnknown_var>;

template <class T, class... Arguments> VYRVar<T> VYRMake(Arguments&&... arguments) {
    return VYRVar<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// The interface `T` of an object; null when there is no object or it does not answer.
template <class T> VYRVar<T> VYRQuery(const VYRBaseUnknown* object) {
    return object ? object->QueryInterface<T>() : nullptr;
}

/// Whether both are the same object, or both null.
inline bool VYRIsSame(const VYRBaseUnknown* a, const VYRBaseUnknown* b) { return a ? a->IsEqual(b) : !b; }

/// Points to an object without keeping it alive, and reads as null once it is gone.
template <class T> class VYRWeak {
public:
    VYRWeak() = default;
    VYRWeak(T* object) : m_object(object), m_lifetime(object ? object->Lifetime() : std::weak_ptr<void>()) {}

    T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_lifetime;
};

/// The name under which a user knows an object.
class VYRIAlias : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIAlias)
    virtual VYRUnicodeString GetAlias() const = 0;
};
