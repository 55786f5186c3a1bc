#include "model/GraphicMaterialNameList.h"

void VYRRmaGraphicMaterialNameList::Clear() {
    m_index.clear();
    m_byMapping.clear();
    m_entries.clear();
}

VYRStatus VYRRmaGraphicMaterialNameList::Add(VYRGraphicMaterial* graphicMaterial, VYRBaseUnknown* mapping,
                                             const VYRString& name) {
    if (!graphicMaterial || !mapping)
        return kInvalidArgument;
    m_entries.push_back({graphicMaterial, mapping, name});
    m_index[name].push_back(&m_entries.back());
    m_byMapping[mapping->GetImpl()].push_back(std::prev(m_entries.end()));
    return kOk;
}

VYRStatus VYRRmaGraphicMaterialNameList::Remove(const VYRBaseUnknown* mapping) {
    if (!mapping)
        return kInvalidArgument;
    const auto entries = m_byMapping.find(mapping->GetImpl());
    if (entries == m_byMapping.end())
        return kFailed;
    const Entries::iterator found = entries->second.front();
    entries->second.erase(entries->second.begin());
    if (entries->second.empty())
        m_byMapping.erase(entries);
    auto& namesakes = m_index.at(found->name);
    std::erase(namesakes, &*found);
    if (namesakes.empty())
        m_index.erase(found->name);
    m_entries.erase(found);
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
    const auto found = m_index.find(name);
    return name.empty() || found == m_index.end() ? nullptr : found->second.front();
}
