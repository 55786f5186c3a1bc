/*
 * Reads the textures of a material into slots and keeps, beside each, what the user wants instead.
 * MaterialMaps makes a slot for every connectable parameter of the shader, or a single one from
 * the texture image path when there is no shader. In a slot an assigned map hides a regrouped one,
 * which hides the existing one. Assign, Regroup and Reset change that choice, and Commit is for
 * after the writing, when the shown map becomes the existing one.
 */
#include "mapchooser/Slots.h"

#include "common/Shaders.h"
#include "common/Texts.h"
#include "host/imaging/ImageServices.h"
#include "mapchooser/Parameters.h"

namespace {

using Images = VYRRbaImageServices;

template <class T> std::optional<T> ValueOf(const VYRIRshShader* shader, std::string_view name) {
    const auto parameter = VYRFindParameter(shader, name);
    if (!parameter)
        return std::nullopt;
    // A value of another type counts as missing, so callers fall back on their default and
    // std::get cannot throw.
    const VYRRshValue value = parameter->GetValue();
    return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
}

std::optional<Map> ExistingMap(const VYRIRshParameter& parameter) {
    const auto phenomenon = PhenomenonOf(parameter);
    const auto texture = VYRFindParameter(phenomenon, "tex");
    VYRUnicodeString path;
    if (!texture || Failed(texture->GetFilePath(path)))
        return std::nullopt;
    auto map = Map::Read(
        path, Images::ExtractPathList(ValueOf<VYRUnicodeString>(phenomenon, "group_names").value_or("")));
    // Replaces the full path, which Map::Read puts there, by the bare file name.
    if (map)
        map->tooltip = FileNameOf(path);
    return map;
}

VYRListValVYRString ParameterNames(const VYRIRshShader& shader) {
    VYRListValVYRString names;
    for (const auto& element : shader.GetParameterList())
        if (const auto parameter = VYRQuery<VYRIRshParameter>(element))
            names.Append(parameter->GetName());
    // Only shaders that IsMpm accepts are sorted by their catalog. The others, and those whose
    // catalog SortParameters turns down, keep the shader's own order.
    if (!IsMpm(shader.GetName()))
        return names;
    const auto resource = [&](const VYRString& key) {
        return VYRRscCatalog::BuildResource(shader.GetName(), key);
    };
    return SortParameters(names, resource).value_or(names);
}

} // namespace

VYRUnicodeString FileNameOf(const VYRUnicodeString& path) {
    // Without a separator, npos + 1 wraps to 0 and the whole text is returned.
    return path.substr(path.find_last_of("/\\") + 1);
}

VYRString ExtensionOf(const VYRUnicodeString& path) { return LowerCase(Images::SplitPath(path).extension); }

std::optional<Map> Map::Read(const VYRUnicodeString& path, const GroupList& groups) {
    if (path.empty())
        return std::nullopt;
    const auto icon =
        Images::ComputeIconImage(Images::CreatePixelImageFromFullPath(path, {groups}), kMapIconSide);
    return icon ? std::optional(Map{path, groups, icon, path}) : std::nullopt;
}

VYRString MapSlot::SlotName() const {
    return m_parameter ? TranslateSlotName(m_parameter->GetName()) : VYRString();
}

bool MapSlot::Matches(const VYRUnicodeString& path) const {
    constexpr std::size_t kPrefixLength = std::string_view("slot_").size();
    // "slot_normal" is cut to "normal", which "wood_normal.png" contains and "Wood_Normal.png"
    // does not. An unknown parameter has an empty name, which find would locate in any file name,
    // hence the test for it.
    const VYRString shortName = m_parameter ? SlotName().erase(0, kPrefixLength) : "diffuse";
    return !shortName.empty() && Images::SplitPath(path).name.find(shortName) != VYRString::npos;
}

const Map* MapSlot::Shown() const {
    // The pointer leads into the slot itself, so it is not to be kept across a change of the slot.
    const std::optional<Map>& map = m_assigned ? m_assigned : m_regrouped ? m_regrouped : m_existing;
    return map ? &*map : nullptr;
}

TextureState MapSlot::State() const {
    // Existing adds 1 and assigned adds 2, which makes 3 for both, in step with the enum's values.
    // Regrouped layers do not count as new.
    return static_cast<TextureState>((m_existing ? 1 : 0) + (m_assigned ? 2 : 0));
}

void MapSlot::Assign(Map map) {
    m_assigned = std::move(map);
    // The regrouped layers belong to the file that is being replaced, and keeping them would leave
    // two things to write.
    m_regrouped.reset();
}

// An assigned file is changed in place. The existing map is left alone and its new layers are kept
// beside it.
void MapSlot::Regroup(Map map) { (m_assigned ? m_assigned : m_regrouped) = std::move(map); }

// With both an existing and an assigned map, the first call brings the existing one back and the
// second marks it for removal.
void MapSlot::Reset() {
    m_regrouped.reset();
    if (m_assigned) {
        m_assigned.reset();
    } else {
        m_existing.reset();
        m_deleted = true;
    }
}

void MapSlot::Commit() {
    // The shown map is copied before the assignment overwrites the member it points to. The new
    // slot also starts with no deletion pending.
    const Map* shown = Shown();
    *this = MapSlot(m_position, m_parameter, shown ? std::optional(*shown) : std::nullopt);
}

MaterialMaps::MaterialMaps(VYRIPlasticMaterial* plasticMaterial)
    : material(plasticMaterial), shader(FirstShaderOf(plasticMaterial)) {
    if (!shader) {
        // A basic material gets its slot even when its path gives no picture; the slot is then
        // empty.
        if (material)
            mapSlots.emplace_back(1, nullptr, Map::Read(material->GetTextureImagePath()));
        return;
    }
    resolution = ValueOf<int>(shader, "dpi").value_or(resolution);
    const VYRListValVYRString names = ParameterNames(*shader);
    // Positions count the skipped parameters too: if the second of three is not connectable, the
    // slots have positions 1 and 3.
    for (int position = 1; position <= names.Size(); ++position)
        if (const auto parameter = VYRFindParameter(shader, names[position]);
            IsParameterConnectable(parameter))
            mapSlots.emplace_back(position, parameter, ExistingMap(*parameter));
}
