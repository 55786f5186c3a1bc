#pragma once

#include "common/Module.h"
#include "host/visu/Reps.h"

/// A sphere around the origin, cut into `n` meridians and `n` parallels.
class VYRRmaSphereRep : public VYRSurfacicRep {
    RMA_CLASS(VYRRmaSphereRep, VYRSurfacicRep)
    VYRRmaSphereRep(float radius, int n);
    ~VYRRmaSphereRep() override;
};
