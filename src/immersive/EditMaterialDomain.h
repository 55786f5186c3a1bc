#pragma once

#include "host/frame/MaterialEditor.h"
#include "immersive/MaterialImmersiveLayout.h"

/// Answers the host's material editor for the rendering domain: with an immersive edition, or by
/// starting the host's own edition and failing.
class VYRRmaEditMaterialDomain : public VYRIMatEditDomain {
    RMA_EXTENSION(VYRRmaEditMaterialDomain, VYRIMatEditDomain, CodeExtension,
                  "MatEditor_dsc_matref_rep_Rendering")
    VYRStatus GetComSB(VYRIMaterialDomain* domain, VYRVar<VYRIMaterialComSB>& edition) override;
};

/// The immersive edition inside the host's material editor. Released without `Commit` or `Cancel`, it
/// closes its panel and leaves the material as it is.
class VYRRmaEditMaterialComSB : public VYRMaterialComSBAdaptor {
    RMA_CLASS(VYRRmaEditMaterialComSB, VYRMaterialComSBAdaptor)
    VYRStatus SetMaterial(VYRIMaterialDomain* domain);

    VYRStatus Commit() override;
    VYRStatus Cancel() override;
    bool UseSelectorBoxes() const override { return true; }
    VYRStatus CreateSelectorBoxes(VYRListPtrVYRBaseUnknown& boxes) override;

private:
    VYRStatus End();

    VYROwned<VYRVidLayGrid> m_grid;
    VYROwned<VYRRmaMaterialImmersiveLayout> m_layout;
    VYRIPlasticMaterial_var m_material;
    std::optional<PanelRegistration> m_panel;
};
