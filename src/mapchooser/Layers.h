#pragma once

#include "host/imaging/Layers.h"

#include <optional>

// Between the tree of an SVG file's groups and the list of names that a slot keeps. An empty list
// stands for all groups.

using GroupList = VYRListValVYRUnicodeString;

/// Shows exactly those groups below `root` that the list names.
void InitGroupTreeFromGroupList(VYRPrtVisibilityNode& root, const GroupList& names);

/// Whether a list remembers the visible groups inside a hidden one. The picture is the same.
enum class InsideHidden { Forget, Keep };
/// The root's name and those of the visible groups; empty when none is hidden.
GroupList CollectVisibleGroupNames(const VYRPrtVisibilityNode& root, InsideHidden insideHidden);

/// The groups of an SVG file that the mapping catalog gives to a slot, whole: with the groups inside
/// them and around them. Nothing when the catalog gives it none; empty when the file has none of them.
std::optional<GroupList> AssociatedGroups(const VYRString& slotName, const VYRUnicodeString& svgFile);
/// The resolution that the mapping catalog wants for SVG files, if any.
std::optional<int> AssociatedResolution();
