#pragma once

#include "host/visu/Viewpoint.h"

/// The visualization manager. The class name is its late type.
class VYRVisManager : public VYRBaseUnknown {
    VYR_CLASS(VYRVisManager, VYRBaseUnknown)
    static VYRVisManager* GetVisManager();

    /// Builds the representation of the path's object through `VYRI3DGeoVisu` and shows it. Fails when
    /// the object gives none.
    VYRStatus AttachTo(const VYRPathElement* path, VYR3DViewpoint* viewpoint) const;
    /// Fails when the path is not attached there.
    VYRStatus DetachFrom(const VYRPathElement* path, VYR3DViewpoint* viewpoint) const;
};
