/*
 * Keeps graphic materials with their mappings in the order of their adding, and finds them by name
 * or by mapping. Two indices lead from a key to the first entry that has it and to the number of
 * such entries. Add and Remove have to change the entries and both indices together, and the
 * stored iterators must stay valid meanwhile.
 */
#include "model/GraphicMaterialNameList.h"

namespace {

// The view refers to the entry's own text, so a key made from it must not outlive the entry.
constexpr auto kNameOf = [](const auto& entry) { return std::string_view(entry.name); };
// Keyed by what GetImpl gives and not by the pointer passed in; Remove has to look it up the same
// way.
constexpr auto kMappingOf = [](const auto& entry) { return entry.mapping->GetImpl(); };

} // namespace

void VYRRmaGraphicMaterialNameList::Clear() {
    // The indices go first, as they refer into the entries.
    m_byName.clear();
    m_byMapping.clear();
    m_entries.clear();
}

template <class Key, class KeyOf>
void VYRRmaGraphicMaterialNameList::AddTo(Index<Key>& index, Entries::iterator entry, KeyOf keyOf) {
    // For a key already present the first entry stays and only the count rises; a new key starts
    // at 0 and becomes 1.
    ++index.try_emplace(keyOf(*entry), First{entry, 0}).first->second.count;
}

template <class Key, class KeyOf>
void VYRRmaGraphicMaterialNameList::RemoveFrom(Index<Key>& index, Entries::iterator entry, KeyOf keyOf) {
    const auto found = index.find(keyOf(*entry));
    if (--found->second.count == 0) {
        index.erase(found);
    } else if (found->second.entry == entry) {
        // The next of its key comes after it, the entries being in the order in which they were added. A
        // name keyed by the entry's own text is keyed anew by the text of the one that takes its place.
        auto next = std::next(entry);
        // Needs no test for the end: the count is still above zero, so a later entry with this key
        // exists.
        while (keyOf(*next) != keyOf(*entry))
            ++next;
        // Taken before the erase destroys it. Of three entries with one name, removing the first
        // leaves the second as first, with a count of 2.
        const int count = found->second.count;
        index.erase(found);
        index.emplace(keyOf(*next), First{next, count});
    }
}

VYRStatus VYRRmaGraphicMaterialNameList::Add(VYRGraphicMaterial* graphicMaterial, VYRBaseUnknown* mapping,
                                             const VYRString& name) {
    if (!graphicMaterial || !mapping)
        return kInvalidArgument;
    const auto entry = m_entries.insert(m_entries.end(), {graphicMaterial, mapping, name});
    AddTo(m_byName, entry, kNameOf);
    AddTo(m_byMapping, entry, kMappingOf);
    return kOk;
}

VYRStatus VYRRmaGraphicMaterialNameList::Remove(const VYRBaseUnknown* mapping) {
    if (!mapping)
        return kInvalidArgument;
    const auto found = m_byMapping.find(mapping->GetImpl());
    if (found == m_byMapping.end())
        return kFailed;
    // Of several entries with this mapping, the one added first goes; the others need a call each.
    const Entries::iterator entry = found->second.entry;
    RemoveFrom(m_byName, entry, kNameOf);
    RemoveFrom(m_byMapping, entry, kMappingOf);
    // Comes last because RemoveFrom still reads the keys from the entry and walks on from it.
    m_entries.erase(entry);
    return kOk;
}

VYRBaseUnknown* VYRRmaGraphicMaterialNameList::GetInterface(const VYRString& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->mapping.Get() : nullptr;
}

VYRGraphicMaterial* VYRRmaGraphicMaterialNameList::GetGraphicMaterial(const VYRString& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->graphicMaterial.Get() : nullptr;
}

auto VYRRmaGraphicMaterialNameList::Find(const VYRString& name) const -> const Entry* {
    const auto found = m_byName.find(name);
    // An entry may be added with an empty name but is never found by it. Among equal names the one
    // added first is returned.
    return name.empty() || found == m_byName.end() ? nullptr : &*found->second.entry;
}
