/*
 * Keeps one table of creators and searches it from the front, so the earliest matching
 * registration wins. An empty interface id marks a factory, found by class name; other entries are
 * extensions, matched by interface and late type together.
 */
#include "host/core/Dictionary.h"

namespace {

// A static inside the function exists from its first use, so Register works even while other
// statics are being initialised.
std::vector<VYRDictionary::Entry>& Table() {
    static std::vector<VYRDictionary::Entry> entries;
    return entries;
}

class LateTypeObject : public VYRBaseUnknown {
public:
    explicit LateTypeObject(VYRString lateType) : m_lateType(std::move(lateType)) {}
    bool IsOfType(std::string_view lateType) const override { return lateType == m_lateType; }

private:
    VYRString m_lateType;
};

} // namespace

bool VYRDictionary::Register(std::initializer_list<Entry> entries) {
    Table().insert(Table().end(), entries);
    return true;
}

const std::vector<VYRDictionary::Entry>& VYRDictionary::Entries() { return Table(); }

VYRCreator VYRDictionary::FindFactory(std::string_view className) {
    for (const Entry& entry : Entries())
        if (entry.interfaceId.empty() && className == entry.className)
            return entry.create;
    return nullptr;
}

VYRBaseUnknown* VYRDictionary::CreateByName(std::string_view className, VYRBaseUnknown* argument) {
    const VYRCreator create = FindFactory(className);
    return create ? create(argument) : nullptr;
}

VYRBaseUnknown* VYRDictionary::CreateExtension(const VYRBaseUnknown& object, VYRIID id) {
    // The object itself decides whether it is of the entry's late type; a LateTypeObject accepts
    // just the name it was made with.
    for (const Entry& entry : Entries())
        if (entry.interfaceId == id && object.IsOfType(entry.lateType))
            return entry.create(nullptr);
    return nullptr;
}

VYRBaseUnknown_var VYRCreateLateTypeObject(VYRString lateType) {
    return VYRMake<LateTypeObject>(std::move(lateType));
}
