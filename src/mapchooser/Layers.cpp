#include "mapchooser/Layers.h"

#include "host/core/Catalogs.h"
#include "host/imaging/ImageServices.h"
#include "mapchooser/Parameters.h"

#include <set>

namespace {

using Node = VYRPrtVisibilityNode;

constexpr std::string_view kMappingCatalog = "VYRRmaMappingSVG";

void ShowOnly(Node& node, const std::set<VYRUnicodeString>& names) {
    for (Node& child : node.children) {
        child.visible = names.contains(child.name);
        ShowOnly(child, names);
    }
}

/// False when it met a hidden group.
bool BuildGroupNameString(const Node& node, InsideHidden insideHidden, GroupList& names) {
    bool allVisible = true;
    for (const Node& child : node.children) {
        if (child.visible)
            names.Append(child.name);
        else
            allVisible = false;
        if (child.visible || insideHidden == InsideHidden::Keep)
            allVisible &= BuildGroupNameString(child, insideHidden, names);
    }
    return allVisible;
}

void CollectWhole(const Node& node, const GroupList& wanted, bool insideWanted, GroupList& names) {
    for (const Node& child : node.children) {
        const bool isWanted = insideWanted || wanted.Locate(child.name);
        names.Append(child.name);
        const int position = names.Size();
        CollectWhole(child, wanted, isWanted, names);
        if (!isWanted && names.Size() == position)
            names.RemovePosition(position);
    }
}

} // namespace

void InitGroupTreeFromGroupList(Node& root, const GroupList& names) {
    ShowOnly(root, {names.begin(), names.end()});
}

GroupList CollectVisibleGroupNames(const Node& root, InsideHidden insideHidden) {
    GroupList names = {root.name};
    return BuildGroupNameString(root, insideHidden, names) ? GroupList() : names;
}

std::optional<GroupList> AssociatedGroups(const VYRString& slotName, const VYRUnicodeString& svgFile) {
    const VYRString wanted = VYRRscCatalog::BuildResource(kMappingCatalog, slotName + ".AssociatedSVGGroup");
    if (wanted.empty())
        return std::nullopt;
    GroupList names;
    if (const auto root = VYRRbaImageServices::GetSVGGroups(svgFile))
        CollectWhole(*root, VYRRbaImageServices::ExtractPathList(wanted), false, names);
    return names;
}

std::optional<int> AssociatedResolution() {
    const int dpi = ResourceNumber(VYRRscCatalog::BuildResource(kMappingCatalog, "dpiValue"));
    return dpi > 0 ? std::optional(dpi) : std::nullopt;
}
