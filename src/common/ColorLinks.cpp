/*
 * Reads and writes a material's colours by role and applies the rule that ties ambient, diffuse
 * and specular together. The two tables turn a role into a member call, while ColorLinkState keeps
 * the links as bits of one integer. Toggle flips a link or refuses to; after a refusal,
 * OverwrittenBy tells which colours the kept one replaces.
 */
#include "common/ColorLinks.h"

namespace {

using Material = VYRIPlasticMaterial;

// Indexed by the number of the ColorRole, so both tables must keep the order of its enumerators.
constexpr std::array kGetters = {&Material::GetAmbientColor, &Material::GetDiffuseColor,
                                 &Material::GetSpecularColor, &Material::GetTransparencyColor};
constexpr std::array kSetters = {&Material::SetAmbientColor, &Material::SetDiffuseColor,
                                 &Material::SetSpecularColor, &Material::SetTransparencyColor};

} // namespace

VYRColor GetColor(const VYRIPlasticMaterial& material, ColorRole role) {
    return (material.*kGetters[static_cast<int>(role)])();
}

void SetColor(VYRIPlasticMaterial& material, ColorRole role, VYRColor color) {
    (material.*kSetters[static_cast<int>(role)])(color, Notify::Yes);
}

void ColorLinkState::Set(ColorLink link, bool linked) {
    if (IsKnown())
        value = linked ? value | static_cast<int>(link) : value & ~static_cast<int>(link);
}

bool ColorLinkState::Toggle(ColorLink link, bool colorsAreEqual) {
    if (IsKnown() && !Has(link) && !colorsAreEqual)
        return false;
    // In an unknown state Set does nothing, so the call returns true with the value unchanged.
    Set(link, !Has(link));
    return true;
}

std::vector<ColorRole> ColorLinkState::PartnersOf(ColorRole role) const {
    // Every chain of links passes through the diffuse colour.
    std::vector<ColorRole> chain = {ColorRole::Diffuse};
    if (Has(ColorLink::AmbientDiffuse))
        chain.insert(chain.begin(), ColorRole::Ambient);
    if (Has(ColorLink::DiffuseSpecular))
        chain.push_back(ColorRole::Specular);
    // A role outside the chain, such as Transparency or an unlinked Ambient, erases nothing and
    // gets an empty list.
    return std::erase(chain, role) ? chain : std::vector<ColorRole>();
}

std::vector<ColorRole> ColorLinkState::OverwrittenBy(ColorLink link, ColorRole kept) const {
    const ColorRole other = kept == FirstOf(link) ? SecondOf(link) : FirstOf(link);
    // With diffuse-specular on (value 2), linking ambient-diffuse and keeping ambient makes
    // `other` diffuse and its partner specular: the result is diffuse, specular.
    std::vector<ColorRole> roles = PartnersOf(other);
    std::erase(roles, kept);
    roles.insert(roles.begin(), other);
    return roles;
}
