#pragma once

#include "host/imaging/PixelImage.h"
#include "host/visu/Environment.h"
#include "host/visu/Renderer.h"
#include "host/visu/Viewpoint.h"
#include "host/widgets/Widget.h"

/// A 3D view, for either toolkit. It redraws after a change, at most once a frame; the user turns it by
/// dragging and zooms with the wheel. A right click sends a `VYRContext` and shows the menu that was filled.
class VYRViewer : public VYRWidget {
    VYR_CLASS(VYRViewer, VYRWidget)
    static constexpr VYREvent VIEWER_DESTROYED = "VIEWER_DESTROYED";

    /// It is never smaller than `size`.
    VYRViewer(VYRCommand* father, VYRString name, VYRSize size = {50, 50});
    ~VYRViewer() override;

    VYR3DViewpoint* GetMain3DViewpoint() const { return m_viewpoint; }
    /// Fills the view with what it shows.
    void Reframe() { m_viewpoint->Reframe(m_viewpoint->GetBoundingSphere()); }

    void SetInfiniteEnvironment(VYRVisInfiniteEnvironment environment);
    /// Empty until it is given an environment with a name.
    const VYRString& GetInfiniteEnvironmentRootName() const { return m_environment.name; }
    /// A plain background in place of sky and ground.
    void SetBackgroundColor(VYRRgba color);
    /// Edges are smoothed a moment after the last change. In high quality they are smoothed in every
    /// picture, and more finely, which takes longer.
    void SetHighQuality(bool highQuality);
    /// A frozen viewer keeps its picture whatever changes, and draws the last change once thawed.
    void SetFrozen(bool frozen);
    /// Draws again, at the next frame.
    void Refresh() { Invalidate(); }

    /// The view at any size, off screen, also while the viewer is hidden. Null when it cannot be drawn.
    VYRPixelImage_var Draw(VYRSize size) { return Draw(Scene(), size); }

private:
    class Canvas;
    /// What the view shows now.
    VYRScene Scene();
    VYRPixelImage_var Draw(const VYRScene& scene, VYRSize size);
    void Invalidate();

    VYRVar<VYR3DViewpoint> m_viewpoint = VYRMake<VYR3DViewpoint>();
    VYRVisInfiniteEnvironment m_environment = VYRVisInfiniteEnvironment::Default();
    bool m_drawing = false;
};
using VYRNavigation3DViewer = VYRViewer;
using VYRVidCtl3DViewer = VYRViewer;
