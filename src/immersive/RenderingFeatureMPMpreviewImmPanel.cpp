/*
 * Opens a small window with a 3D viewer that previews one material. The constructor does the work
 * through Build, and without a father or a material it creates no window.
 */
#include "immersive/RenderingFeatureMPMpreviewImmPanel.h"

#include "common/Materials.h"
#include "host/widgets/Viewer.h"

using Panel = VYRRmaRenderingFeatureMPMpreviewImmPanel;

Panel::VYRRmaRenderingFeatureMPMpreviewImmPanel(VYRCommand* father, const VYRString& name,
                                                VYRIPlasticMaterial* material)
    : VYRCommand(father, name) {
    if (father && material)
        Build(material);
}

void Panel::Build(VYRIPlasticMaterial* material) {
    m_frame = new VYRVidFraPanel(this, "PreviewiID", "Preview Material",
                                 {.autoClose = true, .resizable = true, .aside = true});
    auto* grid = new VYRVidLayGrid(this, "PreviewMainLayout");
    grid->SetColor({255, 255, 255, 50});
    auto* viewer = new VYRVidCtl3DViewer(m_frame, "Pre3DViewerMPMIBL", {50, 50});
    grid->SetConstraints(viewer, {0, 0}, kAttachAll);
    AddCallback(viewer, VYRViewer::VIEWER_DESTROYED, {this, &Panel::ViewerDestroyedCB});

    // The preview draws into the viewer's viewpoint, so the viewer must exist first. A material
    // without a reference still gets its window, with nothing shown in it.
    m_preview.emplace(viewer->GetMain3DViewpoint());
    if (const auto reference = MaterialReferenceOf(material))
        m_preview->Show(reference);
    viewer->GetMain3DViewpoint()->SetCamera(StudioCamera(16.5));
    // Reframing comes after the content and the camera are set, so it works on both.
    viewer->Reframe();

    m_frame->SetApplicativeWidget(grid);
    m_frame->SetSize({300, 200});
    m_frame->SetVisible(true);
}
