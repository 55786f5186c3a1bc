#pragma once

#include "host/widgets/Viewer.h"
#include "preview/AttachedPreview.h"

inline constexpr QENSysTrace kThumbnailTrace("VYRRmaUIThumbnail");

/// A viewer that is never on screen, with a fixed studio and camera, in which thumbnails are drawn.
class VYRRmaThumbnailDialog : public VYRCommand {
    RMA_CLASS(VYRRmaThumbnailDialog, VYRCommand)
    VYRRmaThumbnailDialog();

    /// Each shows the material on a new preview, which knows nothing of the last one's geometry or look.
    void SetZPQPath(const VYRUnicodeString& path) { Attach(VYRDisplayMode::File, path); }
    void SetSphere() { Attach(VYRDisplayMode::Sphere, {}); }
    /// For the geometry set last.
    void SetMaterial(VYRIMaterialReference* material);
    /// Null when there is no geometry, or the picture cannot be drawn.
    VYRPixelImage_var GrabImage(unsigned width, unsigned height);

private:
    void Attach(VYRDisplayMode mode, const VYRUnicodeString& path);

    VYRNavigation3DViewer* m_viewer;
    std::optional<AttachedPreview> m_preview;
};
