#pragma once

#include "host/frame/CommandHeader.h"
#include "host/widgets/ContextualMenu.h"

/// The entry of a command header in a contextual menu. It is made with `new` and belongs to the menu.
class VYRNavigWndMenuItem : public VYRCommand {
public:
    VYRNavigWndMenuItem(VYRContextualMenu* menu, const VYRCommandHeader* header)
        : VYRCommand(menu, header->GetName()) {
        menu->AddEntry(header->GetTitle(), [name = GetName()] {
            if (VYRCommandHeader* chosen = VYRCommandHeader::GetHeaderFromList(name))
                chosen->StartCommand();
        });
    }

private:
    bool EndsWithFather() const override { return true; }
};

/// Adds the material commands to the contextual menu of the current window's viewer. An extension of the
/// visualization manager provides it.
class VYRIRmaMaterialMenu : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaMaterialMenu)
    /// Follows the current window, and each that is activated later, until the followed one is deleted.
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    /// Whether an entry has ever been added.
    virtual bool IsMenuFilled() const = 0;
};
