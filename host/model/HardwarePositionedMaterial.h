#pragma once

#include "host/core/Object.h"

class VYRGraphicMaterial;

/// A material with a place on the geometry, which the host displays through a graphic material.
class VYRIHardwarePositionedMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIHardwarePositionedMaterial)
    /// Without a reference added; may be null.
    virtual VYRGraphicMaterial* GetGraphicMaterial() const = 0;
};
