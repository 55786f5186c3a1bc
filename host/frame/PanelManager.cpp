/*
 * Finds panels by identifier and window, treating one that is gone or ending as absent.
 */
#include "host/frame/PanelManager.h"

VYRRbaPanelManager* VYRRbaPanelManager::GetPanelManager() {
    static VYRRbaPanelManager manager;
    return &manager;
}

VYRCommand* VYRRbaPanelManager::GetPanel(int id, const VYRFrmWindow* window) const {
    const auto found = m_panels.find({id, window});
    VYRCommand* panel = found == m_panels.end() ? nullptr : found->second.Get();
    return panel && !panel->IsEnding() ? panel : nullptr;
}

void VYRRbaPanelManager::ClosePanel(int id, const VYRFrmWindow* window) {
    if (VYRCommand* panel = GetPanel(id, window))
        panel->RequestDelayedDestruction();
    // Done even when GetPanel gave null, since an entry whose panel is gone or ending still counts
    // for HasPanels.
    RemovePanel(id, window);
}
