/*
 * Keeps the colours that an editor opened on and marks the roles it may write, so that a cancel
 * restores the touched and linked ones.
 */
#include "classic/ColorEdition.h"

ColorEdition::ColorEdition(ColorRole edited, const std::array<VYRColor, kColorRoles.size()>& colors,
                           ColorLinkState links)
    : m_edited(edited), m_opening(colors) {
    // Called for its marks alone: partners linked at the opening count as touched before any pick.
    Picked(links);
}

std::vector<ColorRole> ColorEdition::Picked(ColorLinkState links) {
    std::vector<ColorRole> roles = links.PartnersOf(m_edited);
    roles.insert(roles.begin(), m_edited);
    for (const ColorRole role : roles)
        m_touched[static_cast<int>(role)] = true;
    return roles;
}

std::vector<std::pair<ColorRole, VYRColor>> ColorEdition::Restored(ColorLinkState links) const {
    // Works on a copy, so partners linked only now are restored without being marked for later
    // calls.
    std::array<bool, kColorRoles.size()> restored = m_touched;
    for (const ColorRole partner : links.PartnersOf(m_edited))
        restored[static_cast<int>(partner)] = true;
    std::vector<std::pair<ColorRole, VYRColor>> writes = {{m_edited, m_opening[static_cast<int>(m_edited)]}};
    for (const ColorRole role : kColorRoles)
        if (role != m_edited && restored[static_cast<int>(role)])
            writes.emplace_back(role, m_opening[static_cast<int>(role)]);
    return writes;
}
