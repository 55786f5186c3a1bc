#pragma once

#include "host/model/Materials.h"

// The rule of the colour links, which both editors follow.

enum class ColorRole { Ambient, Diffuse, Specular, Transparency };
inline constexpr std::array kColorRoles = {ColorRole::Ambient, ColorRole::Diffuse, ColorRole::Specular,
                                           ColorRole::Transparency};

VYRColor GetColor(const VYRIPlasticMaterial& material, ColorRole role);
/// Writes with notification.
void SetColor(VYRIPlasticMaterial& material, ColorRole role, VYRColor color);

/// Each value is the link's bit in the state.
enum class ColorLink { AmbientDiffuse = 1, DiffuseSpecular = 2 };

/// The two colours that a link ties.
constexpr ColorRole FirstOf(ColorLink link) {
    return link == ColorLink::AmbientDiffuse ? ColorRole::Ambient : ColorRole::Diffuse;
}
constexpr ColorRole SecondOf(ColorLink link) {
    return link == ColorLink::AmbientDiffuse ? ColorRole::Diffuse : ColorRole::Specular;
}

/// A material's colour link state. One outside 0..3 links nothing and is never changed.
struct ColorLinkState {
    int value = 0;

    bool IsKnown() const { return value >= 0 && value <= 3; }
    bool Has(ColorLink link) const { return IsKnown() && (value & static_cast<int>(link)); }
    void Set(ColorLink link, bool linked);

    /// What a click on a link's button does. Returns false, and changes nothing, when the link would tie
    /// two different colours: the user must then choose the one to keep.
    bool Toggle(ColorLink link, bool colorsAreEqual);
    /// The colours that change with `role`, in the order ambient, diffuse, specular.
    std::vector<ColorRole> PartnersOf(ColorRole role) const;
    /// The colours that take the `kept` one when `link` is switched on, in the order of writing.
    std::vector<ColorRole> OverwrittenBy(ColorLink link, ColorRole kept) const;
};
