/*
 * Counts references and runs destruction for an object together with its extensions: calls on an
 * extension are redirected through m_impl to its object, which destroys the extensions, then
 * itself.
 */
#include "host/core/Object.h"

#include "host/core/Dictionary.h"

bool VYRMetaClass::IsAKindOf(std::string_view className) const {
    return className == name || (base && base->IsAKindOf(className));
}

VYRBaseUnknown::~VYRBaseUnknown() = default;

const VYRMetaClass& VYRBaseUnknown::MetaObject() {
    static const VYRMetaClass meta{ClassName(), VYRClassKind::Implementation, nullptr, kNoLateType,
                                   "RenderingHost"};
    return meta;
}

void VYRBaseUnknown::AddRef() const { ++m_impl->m_references; }

void VYRBaseUnknown::Release() const {
    VYRBaseUnknown* object = m_impl;
    // A destructor below may take and drop a reference, so the count goes 0, 1, 0 again; m_dying
    // keeps that from deleting twice.
    if (--object->m_references > 0 || object->m_dying)
        return;
    object->m_dying = true;
    object->m_lifetime.reset();
    // Extensions go first and one by one: their destructors may still query the whole object.
    while (!object->m_extensions.empty()) {
        // Off the list before its destructor runs, so queries no longer find it.
        const auto extension = std::move(object->m_extensions.back());
        object->m_extensions.pop_back();
    }
    delete object;
}

std::weak_ptr<void> VYRBaseUnknown::Lifetime() const {
    if (!m_impl->m_lifetime && !m_impl->m_dying)
        m_impl->m_lifetime = std::make_shared<char>();
    return m_impl->m_lifetime;
}

VYRBaseUnknown* VYRBaseUnknown::Extend(VYRIID id) {
    VYRBaseUnknown* extension = m_dying ? nullptr : VYRDictionary::CreateExtension(*this, id);
    if (extension) {
        extension->m_impl = this;
        // The list owns the extension outright; its own count is unused from here on.
        m_extensions.emplace_back(extension);
    }
    return extension;
}
