/*
 * Answers what the map dialogs ask about shader parameters: which can take a texture, which
 * phenomenon feeds one, what its slot is called and in which order they are listed. The functions
 * keep no state, and the catalog is reached through the reader that the caller passes in.
 * SortParameters gives a complete order or none, so a caller can fall back on the order it already
 * has.
 */
#include "mapchooser/Parameters.h"

#include "common/Texts.h"

#include <charconv>
#include <map>

namespace {

// Limits both the number of names and the value of a SortingOrder.
constexpr int kMostSorted = 40;

constexpr std::string_view kPhenomena[] = {"vyr_phen_scalar", "vyr_phen_texture", "vyr_phen_bump"};

constexpr std::string_view kSlotNames[] = {"slot_diffuse_color",
                                           "slot_specular_color",
                                           "slot_specular_glossiness",
                                           "slot_specular_anisotropy_direction",
                                           "slot_transparency",
                                           "slot_ambient_occlusion",
                                           "slot_clarity",
                                           "slot_normal",
                                           "slot_height",
                                           "slot_opacity",
                                           "slot_emissive_color"};

/// The number of a group's name, "Group" and a decimal number from 0; none for another name.
std::optional<int> GroupNumber(const VYRString& group) {
    constexpr std::string_view kPrefix = "Group";
    if (!group.starts_with(kPrefix))
        return std::nullopt;
    // Writing the number out again and comparing rejects other spellings: "Group07" reads as 7 but
    // is not "Group7", and a bare "Group" reads as 0 but is not "Group0".
    const int number = ResourceNumber(group.substr(kPrefix.size()));
    return number >= 0 && group == VYRString(kPrefix).append(std::to_string(number)) ? std::optional(number)
                                                                                     : std::nullopt;
}

} // namespace

bool IsParameterConnectable(const VYRIRshParameter* parameter) {
    const auto layout = VYRQuery<VYRIRshParameterImmLayout>(parameter);
    // The connection type is compared without regard to case, but "Yes" has to match exactly.
    return layout && LowerCase(layout->GetConnectionType()) != "none" && layout->GetConnectable() == "Yes";
}

VYRIRshShader_var PhenomenonOf(const VYRIRshParameter& parameter) {
    const auto connected = parameter.GetConnectedShader();
    return connected && std::ranges::count(kPhenomena, connected->GetName()) ? connected : nullptr;
}

VYRString TranslateSlotName(const VYRString& parameterName) {
    // The whole name has to match, so a known slot with something added gives an empty result.
    for (const std::string_view slot : kSlotNames)
        if (parameterName == VYRString("default_").append(slot))
            return VYRString(slot);
    return {};
}

int ResourceNumber(const VYRString& resource) {
    int number = 0;
    // "12 px" gives 12. On text that does not begin with a number, or on one too large for an int,
    // from_chars leaves the 0 in place.
    std::from_chars(resource.data(), resource.data() + resource.size(), number);
    return number;
}

// Only the groups that the parameters name can place any of them, so the catalog is read for those alone:
// one that declares more groups than it holds costs no more than a sound one.
std::optional<VYRListValVYRString> SortParameters(const VYRListValVYRString& names,
                                                  const ResourceReader& resource) {
    // A missing GroupCount reads as 0 and so ends the sorting here.
    const int groupCount = ResourceNumber(resource("GroupCount"));
    if (names.IsEmpty() || names.Size() > kMostSorted || groupCount < 1)
        return std::nullopt;
    std::map<int, VYRString> groupAt;
    std::vector<std::pair<VYRString, VYRString>> grouped;
    VYRListValVYRString ungrouped;
    for (const VYRString& name : names) {
        const VYRString group = resource(name + ".Group");
        // A parameter without a group is no error; it is kept for the end.
        if (group.empty()) {
            ungrouped.Append(name);
            continue;
        }
        // A parameter that no place takes would be left out, and so would the group that loses a place.
        const int order = ResourceNumber(resource(name + ".SortingOrder"));
        const auto number = GroupNumber(group);
        const int place = ResourceNumber(resource(group + ".Order"));
        // Group numbers count from 0 and places from 1: with a GroupCount of 3, "Group0" to
        // "Group2" and places 1 to 3 pass. try_emplace keeps the group that took a place first, so
        // the same group passes again and a different one at that place fails.
        if (order < 1 || order > kMostSorted || !number || *number >= groupCount || place < 1 ||
            place > groupCount || groupAt.try_emplace(place, group).first->second != group)
            return std::nullopt;
        grouped.emplace_back(name, group);
    }
    VYRListValVYRString sorted;
    // The map runs through the places in ascending order, and names within a group keep their
    // incoming order. With a and d in a group at place 2, b in one at place 1 and c in none, the
    // result is b, a, d, c.
    for (const auto& [place, group] : groupAt)
        for (const auto& [name, itsGroup] : grouped)
            if (itsGroup == group)
                sorted.Append(name);
    for (const VYRString& name : ungrouped)
        sorted.Append(name);
    return sorted;
}
