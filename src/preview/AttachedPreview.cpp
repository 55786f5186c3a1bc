/*
 * Keeps a preview object attached to a viewpoint from construction to destruction; in between,
 * `Show` gives it a material and dispatches a modification, so that the viewer learns of it.
 */
#include "preview/AttachedPreview.h"

#include "common/Materials.h"
#include "host/visu/VisManager.h"

AttachedPreview::AttachedPreview(VYR3DViewpoint* viewpoint, VYRDisplayMode mode,
                                 const VYRUnicodeString& geometryPath)
    : m_viewpoint(viewpoint), m_support(VYRQuery<VYRIPreviewSupport>(VYRMake<VYRRmaRenderingPreview>())),
      m_path(VYRMake<VYRPathElement>(m_support->GetImpl())) {
    // Mode and path come before `AttachTo`, whose success depends on the geometry that the mode
    // gives.
    m_support->SetDisplayMode(mode);
    m_support->SetZPQPath(geometryPath);
    m_shown = Succeeded(VYRVisManager::GetVisManager()->AttachTo(m_path, m_viewpoint));
}

AttachedPreview::~AttachedPreview() {
    // Runs with the path and viewpoint of the constructor, before the preview object is cleaned.
    VYRVisManager::GetVisManager()->DetachFrom(m_path, m_viewpoint);
    m_support->Clean();
}

void AttachedPreview::Show(VYRIMaterialReference* material) const {
    m_support->SetMaterial(material);
    DispatchOn(m_support, VYRModify(m_support->GetImpl()));
}
