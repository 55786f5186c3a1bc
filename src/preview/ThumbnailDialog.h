#pragma once

#include "host/widgets/Viewer.h"
#include "host/widgets/dialog/Frames.h"
#include "preview/AttachedPreview.h"

inline constexpr QENSysTrace kThumbnailTrace("VYRRmaUIThumbnail");

/// A dialog that is never shown, whose viewer draws thumbnails off screen in a fixed studio and camera.
class VYRRmaThumbnailDialog : public VYRDlgDialog {
    RMA_CLASS(VYRRmaThumbnailDialog, VYRDlgDialog)
    VYRRmaThumbnailDialog();

    /// Each shows the material on a new preview, which knows nothing of the last one's geometry or look.
    void SetZPQPath(const VYRUnicodeString& path) { Attach(VYRDisplayMode::File, path); }
    void SetSphere() { Attach(VYRDisplayMode::Sphere, {}); }
    /// For the geometry set last. The preview keeps the material, to follow its changes, and changes
    /// nothing in it.
    void SetMaterial(VYRBaseUnknown* material);
    /// Null when there is no geometry, or the picture cannot be drawn.
    VYRPixelImage_var GrabImage(unsigned width, unsigned height);

private:
    void Attach(VYRDisplayMode mode, const VYRUnicodeString& path);

    VYRDlgFrame* m_previewFrame;
    VYRNavigation3DViewer* m_viewer;
    std::optional<AttachedPreview> m_preview;
};
