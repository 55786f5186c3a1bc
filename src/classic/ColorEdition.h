#pragma once

#include "common/ColorLinks.h"

/// What one colour editor of the classic lighting frame may change, and the colours to give back when
/// it is cancelled: those of its opening, as the material held them. The editor is given and gives
/// single precision, but a cancel must not round what it did not change. They are kept for each editor,
/// so that editors open side by side do not restore each other's colours, and for every colour that the
/// edited one may take along, so that a link switched on or off meanwhile still restores what the editor
/// opened on.
class ColorEdition {
public:
    ColorEdition(ColorRole edited, const std::array<VYRColor, kColorRoles.size()>& colors,
                 ColorLinkState links);

    ColorRole Edited() const { return m_edited; }
    /// The colours that a pick writes under `links`: the edited one, then its partners. They are
    /// remembered for `Restored`.
    std::vector<ColorRole> Picked(ColorLinkState links);
    /// What Cancel writes under `links`, in the order of writing: the edited colour first, then every
    /// other one that the edition wrote or that is linked to it, each with its colour at the opening.
    std::vector<std::pair<ColorRole, VYRColor>> Restored(ColorLinkState links) const;

private:
    ColorRole m_edited;
    std::array<VYRColor, kColorRoles.size()> m_opening;
    std::array<bool, kColorRoles.size()> m_touched{};
};
