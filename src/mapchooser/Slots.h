#pragma once

#include "host/model/Materials.h"
#include "host/model/Shaders.h"
#include "mapchooser/Layers.h"

inline constexpr int kMapIconSide = 64;

/// With its extension, without its folder.
VYRUnicodeString FileNameOf(const VYRUnicodeString& path);
/// What follows the last dot of a file's name, in lower case.
VYRString ExtensionOf(const VYRUnicodeString& path);
inline bool IsSvg(const VYRUnicodeString& path) { return ExtensionOf(path) == "svg"; }

/// A file, or some layers of it, that gave a picture.
struct Map {
    /// Nothing when the file gives no picture; the host traces why.
    static std::optional<Map> Read(const VYRUnicodeString& path, const GroupList& groups = {});

    VYRUnicodeString path;
    GroupList groups;
    VYRPixelImage_var icon;
    VYRUnicodeString tooltip;
};

enum class TextureState { Empty = 0, Existing = 1, New = 2, ExistingAndNew = 3 };

/// One texture channel: the map that the material has, and what the user wants instead. What it shows
/// and what is written follow from the same few members, so the two cannot differ.
class MapSlot {
public:
    /// `position` counts from 1 among the shader's parameters. A basic material's one slot has no parameter.
    MapSlot(int position, VYRIRshParameter* parameter, std::optional<Map> existing)
        : m_position(position), m_parameter(parameter), m_existing(std::move(existing)) {}

    int Position() const { return m_position; }
    VYRIRshParameter* Parameter() const { return m_parameter; }
    /// Empty for a basic material's slot, and for a parameter that is no known slot.
    VYRString SlotName() const;
    /// Whether the file's name, in its own case, says that it is meant for this slot.
    bool Matches(const VYRUnicodeString& path) const;

    /// Null when the slot shows no texture.
    const Map* Shown() const;
    TextureState State() const;

    // What is to be written: at most one of these holds.
    const std::optional<Map>& AssignedFile() const { return m_assigned; }
    const std::optional<Map>& Regrouped() const { return m_regrouped; }
    bool IsToBeRemoved() const { return m_deleted && !m_assigned; }

    void Assign(Map map);
    /// Shows other layers of the file that the slot shows.
    void Regroup(Map map);
    /// Takes back an assigned file; without one, deletes the existing texture.
    void Reset();
    /// What the slot shows has been written, and is now its existing texture.
    void Commit();

private:
    int m_position;
    VYRIRshParameter_var m_parameter;
    std::optional<Map> m_existing, m_assigned, m_regrouped;
    bool m_deleted = false;
};

/// The slots of a material, as they are when it is made.
struct MaterialMaps {
    /// No slots for null.
    explicit MaterialMaps(VYRIPlasticMaterial* plasticMaterial);
    bool IsDiffuseMode() const { return !shader; }

    VYRIPlasticMaterial_var material;
    VYRIRshShader_var shader;
    std::vector<MapSlot> mapSlots;
    int resolution = VYRRasterization::kDefaultDpi;
};
