#pragma once

#include "host/frame/Frame.h"

#include <map>

/// The open panels, by identifier and window; the window may be null. It keeps none of them alive.
class VYRRbaPanelManager {
public:
    static VYRRbaPanelManager* GetPanelManager();

    void AddPanel(int id, VYRCommand* panel, const VYRFrmWindow* window) { m_panels[{id, window}] = panel; }
    /// Null when there is none, or it is ending.
    VYRCommand* GetPanel(int id, const VYRFrmWindow* window) const;
    bool IsPanelOpen(int id, const VYRFrmWindow* window) const { return GetPanel(id, window); }
    /// Unregisters the panel, if there is one.
    void RemovePanel(int id, const VYRFrmWindow* window) { m_panels.erase({id, window}); }
    /// Unregisters the panel, if there is one, and asks for its destruction.
    void ClosePanel(int id, const VYRFrmWindow* window);
    /// Whether any panel is registered, in any window, even one that is gone.
    bool HasPanels() const { return !m_panels.empty(); }

private:
    std::map<std::pair<int, const VYRFrmWindow*>, VYRWeak<VYRCommand>> m_panels;
};
