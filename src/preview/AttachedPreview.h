#pragma once

#include "host/visu/Viewpoint.h"
#include "preview/RenderingPreview.h"

/// A new preview object, shown at a viewpoint for as long as this lives. The viewer may go first.
class AttachedPreview {
public:
    explicit AttachedPreview(VYR3DViewpoint* viewpoint, VYRDisplayMode mode = VYRDisplayMode::Sphere,
                             const VYRUnicodeString& geometryPath = {});
    AttachedPreview(const AttachedPreview&) = delete;
    ~AttachedPreview();

    /// False when the mode gave no geometry.
    bool IsShown() const { return m_shown; }
    /// The preview object, through its settings.
    VYRIPreviewSupport* Support() const { return m_support; }
    /// Sets the material, and tells the viewer that the preview has changed.
    void Show(VYRIMaterialReference* material) const;

private:
    VYRVar<VYR3DViewpoint> m_viewpoint;
    VYRVar<VYRIPreviewSupport> m_support;
    VYRPathElement_var m_path;
    bool m_shown;
};

/// The camera of thumbnails and of the floating preview, with half its angle of view in degrees.
constexpr VYR3DCamera StudioCamera(double angle) {
    return {{141.2, -244.3, 63.0}, {0, 0.284, -4.0}, {0, 0, 1}, angle};
}
