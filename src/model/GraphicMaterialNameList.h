#pragma once

#include "host/visu/GraphicMaterial.h"

#include <list>
#include <string_view>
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

    /// The first entry of a key, and how many have it. A later one is looked for only when the first of
    /// several goes, so that a lookup or a removal costs the same however many entries there are.
    struct First {
        Entries::iterator entry;
        int count;
    };
    template <class Key> using Index = std::unordered_map<Key, First>;
    template <class Key, class KeyOf>
    static void AddTo(Index<Key>& index, Entries::iterator entry, KeyOf keyOf);
    template <class Key, class KeyOf>
    static void RemoveFrom(Index<Key>& index, Entries::iterator entry, KeyOf keyOf);

    Entries m_entries;
    /// By the entries' own names, and by the mappings' identity.
    Index<std::string_view> m_byName;
    Index<const VYRBaseUnknown*> m_byMapping;
};
