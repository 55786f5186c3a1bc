#pragma once

#include "common/Module.h"

/// 1 when a rendering material may be applied to the object, else 0. The object may be null.
extern "C" RMA_EXPORT int VYRRmaIsAValidGSMGeomPreCond2(VYRBaseUnknown* object);
