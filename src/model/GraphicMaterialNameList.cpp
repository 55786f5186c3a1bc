#include "model/GraphicMaterialNameList.h"

void VYRRmaGraphicMaterialNameList::Clear() {
    m_index.clear();
    m_entries.clear();
}

VYRStatus VYRRmaGraphicMaterialNameList::Add(VYRGraphicMaterial* graphicMaterial, VYRBaseUnknown* mapping,
                                             const VYRString& name) {
    if (!graphicMaterial || !mapping)
        return kInvalidArgument;
    m_entries.push_back({graphicMaterial, mapping, name});
    m_index[name].push_back(&m_entries.back());
    return kOk;
}

VYRStatus VYRRmaGraphicMaterialNameList::Remove(const VYRBaseUnknown* mapping) {
    if (!mapping)
        return kInvalidArgument;
    const auto found =
        std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.mapping->IsEqual(mapping); });
    if (found == m_entries.end())
        return kFailed;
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
