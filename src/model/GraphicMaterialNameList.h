#pragma once

#include "host/visu/GraphicMaterial.h"

#include <list>
#include <unordered_map>

/// Mappings with their graphic materials, by the text of an identifier. It holds a reference to both.
/// Texts and mappings may repeat; the entry that was added first is the one that counts.
class VYRRmaGraphicMaterialNameList {
public:
    VYRRmaGraphicMaterialNameList() = default;
    VYRRmaGraphicMaterialNameList(const VYRRmaGraphicMaterialNameList&) = delete;
    ~VYRRmaGraphicMaterialNameList() { Clear(); }

    void Clear();
    /// `kInvalidArgument` when either pointer is null.
    VYRStatus Add(VYRGraphicMaterial* graphicMaterial, VYRBaseUnknown* mapping, const VYRString& name);
    /// Removes the first entry of the mapping. `kInvalidArgument` for null, `kFailed` when it has none.
    VYRStatus Remove(const VYRBaseUnknown* mapping);
    /// Without a reference added; null for an unknown or empty name.
    VYRBaseUnknown* GetInterface(const VYRString& name) const;
    VYRGraphicMaterial* GetGraphicMaterial(const VYRString& name) const;
    int Size() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        VYRVar<VYRGraphicMaterial> graphicMaterial;
        VYRBaseUnknown_var mapping;
        VYRString name;
    };
    using Entries = std::list<Entry>;
    const Entry* Find(const VYRString& name) const;

    Entries m_entries;
    /// The entries of each name, and of each mapping by its identity, oldest first, so that a lookup or a
    /// removal costs the same however many there are.
    std::unordered_map<VYRString, std::vector<const Entry*>> m_index;
    std::unordered_map<const VYRBaseUnknown*, std::vector<Entries::iterator>> m_byMapping;
};
