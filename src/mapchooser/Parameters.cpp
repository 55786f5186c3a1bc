#include "mapchooser/Parameters.h"

#include "common/Texts.h"

#include <charconv>

namespace {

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

/// The first group that claims the place, if any does.
std::optional<VYRString> GroupAt(int place, int groupCount, const ResourceReader& resource) {
    for (int j = 0; j < groupCount; ++j)
        if (const VYRString group = "Group" + std::to_string(j);
            ResourceNumber(resource(group + ".Order")) == place)
            return group;
    return std::nullopt;
}

} // namespace

bool IsParameterConnectable(const VYRIRshParameter* parameter) {
    const auto layout = VYRQuery<VYRIRshParameterImmLayout>(parameter);
    return layout && LowerCase(layout->GetConnectionType()) != "none" && layout->GetConnectable() == "Yes";
}

VYRIRshShader_var PhenomenonOf(const VYRIRshParameter& parameter) {
    const auto connected = parameter.GetConnectedShader();
    return connected && std::ranges::count(kPhenomena, connected->GetName()) ? connected : nullptr;
}

VYRString TranslateSlotName(const VYRString& parameterName) {
    for (const std::string_view slot : kSlotNames)
        if (parameterName == VYRString("default_").append(slot))
            return VYRString(slot);
    return {};
}

int ResourceNumber(const VYRString& resource) {
    int number = 0;
    std::from_chars(resource.data(), resource.data() + resource.size(), number);
    return number;
}

std::optional<VYRListValVYRString> SortParameters(const VYRListValVYRString& names,
                                                  const ResourceReader& resource) {
    const int groupCount = ResourceNumber(resource("GroupCount"));
    if (names.IsEmpty() || names.Size() > kMostSorted || groupCount < 1)
        return std::nullopt;
    VYRListValVYRString sorted;
    for (int place = 1; place <= groupCount; ++place) {
        const auto group = GroupAt(place, groupCount, resource);
        for (const VYRString& name : names) {
            const int order = ResourceNumber(resource(name + ".SortingOrder"));
            if (resource(name + ".Group") == group && order >= 1 && order <= kMostSorted)
                sorted.Append(name);
        }
    }
    for (const VYRString& name : names)
        if (resource(name + ".Group").empty())
            sorted.Append(name);
    return sorted.Size() == names.Size() ? std::optional(sorted) : std::nullopt;
}
