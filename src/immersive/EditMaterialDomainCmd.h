#pragma once

#include "immersive/MaterialImmersiveLayout.h"

/// The immersive edition of one material in a floating panel with OK and Cancel. When a window of the
/// host is activated or deleted it ends, and neither commits nor cancels.
class VYRRmaEditMaterialDomainCmd : public VYRCommand {
public:
    /// The argument is the material, and may be null.
    explicit VYRRmaEditMaterialDomainCmd(VYRBaseUnknown* argument);

private:
    void BuildPanel(VYRIPlasticMaterial* material, const VYRFrmWindow* window);
    VYRVidWidget* BuildButtons();
    void OKCB();
    void CancelCB();
    void WindowChangedCB() { End(); }
    void End();

    VYRRmaMaterialImmersiveLayout* m_layout = nullptr;
    std::optional<PanelRegistration> m_panel;
};
