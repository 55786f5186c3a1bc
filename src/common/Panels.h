#pragma once

#include "host/frame/PanelManager.h"
#include "host/model/Materials.h"

/// The module's identifiers in the host's panel manager.
inline constexpr int kEditionPanel = 10, kChangeMapPanel = 12, kMapChooserPanel = 13;

/// What the map dialogs may ask of the edition panel.
class EditionPanel {
public:
    /// The panel that is open in a window, or null.
    static EditionPanel* In(const VYRFrmWindow* window) {
        return dynamic_cast<EditionPanel*>(
            VYRRbaPanelManager::GetPanelManager()->GetPanel(kEditionPanel, window));
    }

    /// May be null.
    virtual VYRIPlasticMaterial_var GetPlasticMaterial() const = 0;
    /// Gives a basic material another texture, or none. Nothing happens while a shader type is selected.
    virtual void ChangeTexture(VYRIPLMDmtDocument* document) = 0;
    /// Shows the parameters of the material's shader anew.
    virtual void RebuildShaderLayout() = 0;

protected:
    ~EditionPanel() = default;
};

/// Keeps a panel registered in the window in which it was added, whichever is current later.
class PanelRegistration {
public:
    PanelRegistration(int id, VYRCommand* panel, const VYRFrmWindow* window) : m_id(id), m_window(window) {
        VYRRbaPanelManager::GetPanelManager()->AddPanel(id, panel, window);
    }
    PanelRegistration(const PanelRegistration&) = delete;
    ~PanelRegistration() { VYRRbaPanelManager::GetPanelManager()->RemovePanel(m_id, m_window); }

private:
    int m_id;
    const VYRFrmWindow* m_window;
};
