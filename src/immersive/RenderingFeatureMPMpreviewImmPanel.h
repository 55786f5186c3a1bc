#pragma once

#include "host/widgets/immersive/Windows.h"
#include "preview/AttachedPreview.h"

/// A small floating window that shows a material on a sphere. The window closes itself.
class VYRRmaRenderingFeatureMPMpreviewImmPanel : public VYRCommand {
    RMA_CLASS(VYRRmaRenderingFeatureMPMpreviewImmPanel, VYRCommand)
    /// Without a father or a material it has no window.
    VYRRmaRenderingFeatureMPMpreviewImmPanel(VYRCommand* father, const VYRString& name,
                                             VYRIPlasticMaterial* material);

    /// Null once the window has closed.
    VYRVidFraPanel* GetPanel() const { return m_frame; }

private:
    void Build(VYRIPlasticMaterial* material);
    void ViewerDestroyedCB() { m_preview.reset(); }

    VYRWeak<VYRVidFraPanel> m_frame;
    std::optional<AttachedPreview> m_preview;
};
