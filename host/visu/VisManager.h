#pragma once

#include "host/core/Object.h"

/// The visualization manager. The class name is its late type.
class VYRVisManager : public VYRBaseUnknown {
    VYR_CLASS(VYRVisManager, VYRBaseUnknown)
    static VYRVisManager* GetVisManager();
};
