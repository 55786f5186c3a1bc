#pragma once

#include "host/core/Object.h"

/// A material as the renderer draws it.
class VYRGraphicMaterial : public VYRBaseUnknown {
    VYR_CLASS(VYRGraphicMaterial, VYRBaseUnknown)
};
