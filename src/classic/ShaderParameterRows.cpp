/*
 * Turns the parameter names of a material into the editor's list of rows, and each row into its
 * text. `PlanParameterRows` filters the names by material type, numbers those that remain and
 * picks a catalog key; `TitleOf` resolves that key later. Floats and colours of car paint get
 * their key by position, strings by the start of their name. Nothing is kept between calls.
 */
#include "classic/ShaderParameterRows.h"

#include "host/core/Catalogs.h"

#include <span>

namespace {

// The car-paint effect declares its floats and colours in this order.
constexpr std::string_view kFloatTitles[] = {"DiffuseStrength.Title",
                                             "SpecularStrength.Title",
                                             "SpecularExpon.Title",
                                             "ReflectionStrength.Title",
                                             "FresnelReflectivityMax.Title",
                                             "FresnelReflectivityMin.Title",
                                             "FresnelExpon.Title",
                                             "BumpHeight.Title",
                                             "BumpRepeatU.Title",
                                             "BumpRepeatV.Title",
                                             "BrdfStrength.Title",
                                             "BrdfExpon.Title",
                                             "EnvironmentContrast.Title",
                                             "EnvironmentSaturation.Title",
                                             "FlakeScale.Title"};
// The order matters, since a colour's position among the shown ones selects its entry.
constexpr std::string_view kColorTitles[] = {"AmbientColor.Title", "DiffuseColor.Title",
                                             "SpecularColor.Title", "BrdfColor.Title"};

struct NamedTitle {
    std::string_view prefix, key;
};
// Matched by prefix, so a name that goes on after "VYRRmaCptNormalMap" still gets
// "NormalMap.Title".
constexpr NamedTitle kStringTitles[] = {{"VYRRmaCptNormalMap", "NormalMap.Title"},
                                        {"VYRRmaCptPaintMap", "PaintMap.Title"}};
/// The car-paint effect's environment, which the editor does not offer.
constexpr std::string_view kHiddenCarPaintString = "VYRRmaCptReflectionMap";

bool IsCarPaintName(std::string_view name) { return name.starts_with(kCarPaintPrefix); }

// Past the last title the key is empty, which makes `TitleOf` use the parameter's own name. With
// four colour titles, position 3 is the last to get one.
std::string_view TitleAt(std::span<const std::string_view> titles, int position) {
    return position < static_cast<int>(titles.size()) ? titles[position] : std::string_view();
}

std::string_view StringTitle(std::string_view name) {
    for (const auto& [prefix, key] : kStringTitles)
        if (name.starts_with(prefix))
            return key;
    return {};
}

} // namespace

std::vector<ShaderParameterRow> PlanParameterRows(VYRMaterialType type, const ShaderParameterNames& names) {
    // Any type other than real-time is planned by the car-paint rules.
    const bool isRealTime = type == VYRMaterialType::RealTimeShader;
    const auto isShown = [&](ShaderParameterKind kind, std::string_view name) {
        if (isRealTime)
            return !IsCarPaintName(name);
        return IsCarPaintName(name) &&
               !(kind == ShaderParameterKind::String && name.starts_with(kHiddenCarPaintString));
    };
    // The keys are views of string literals, so rows may safely outlive this call.
    const auto titleKey = [&](ShaderParameterKind kind, std::string_view name, int position) {
        if (isRealTime)
            return std::string_view();
        switch (kind) {
        case ShaderParameterKind::Float: return TitleAt(kFloatTitles, position);
        case ShaderParameterKind::Color: return TitleAt(kColorTitles, position);
        case ShaderParameterKind::String: return StringTitle(name);
        }
        return std::string_view();
    };

    std::vector<ShaderParameterRow> rows;
    // This order is the order of the rows on screen.
    const std::pair<ShaderParameterKind, const std::vector<VYRString>*> kinds[] = {
        {ShaderParameterKind::Float, &names.floats},
        {ShaderParameterKind::String, &names.strings},
        {ShaderParameterKind::Color, &names.colors}};
    for (const auto& [kind, kindNames] : kinds) {
        int shown = 0;
        for (int index = 0; index < static_cast<int>(kindNames->size()); ++index) {
            const VYRString& name = (*kindNames)[index];
            if (!isShown(kind, name))
                continue;
            // `index` counts hidden parameters too, so it still addresses the material's
            // parameter, while `row` runs on across the kinds and `shown` starts again for each.
            // If the first of three car-paint floats is hidden, the second gets index 1, row 0 and
            // the first title, and the third gets index 2, row 1 and the second title.
            rows.push_back({kind, index, static_cast<int>(rows.size()), titleKey(kind, name, shown++), name});
        }
    }
    return rows;
}

VYRUnicodeString TitleOf(const ShaderParameterRow& row) {
    return row.titleKey.empty() ? row.name : VYRMsgCatalog::BuildMessage(kParameterCatalog, row.titleKey);
}
