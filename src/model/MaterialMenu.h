#pragma once

#include "common/Module.h"
#include "host/frame/Frame.h"
#include "host/frame/Menus.h"

/// Follows the current window, and adds the material commands to its viewer's contextual menu.
class VYRRmaMaterialMenu : public VYRIRmaMaterialMenu, private VYREventSubscriber {
    RMA_EXTENSION(VYRRmaMaterialMenu, VYRIRmaMaterialMenu, DataExtension, "VYRVisManager")
    VYRRmaMaterialMenu();
    ~VYRRmaMaterialMenu() override;

    void Init() override;
    void Dispose() override;
    bool IsMenuFilled() const override { return m_menuFilled; }

private:
    void CleanUp();
    void WindowActivatedCB(const VYRNotification& notification);
    void WindowDeletedCB(const VYRNotification& notification);
    void ContextCB(const VYRNotification& notification);
    void FillContextualMenu(VYRContextualMenu* menu);

    /// Not a weak pointer: that would already read as null when the window announces its deletion.
    VYRFrmWindow* m_window = nullptr;
    bool m_menuFilled = false;
};
