#pragma once

#include "host/core/Object.h"
#include "host/core/Trace.h"

/// Marks what the library exports. Where a linker script decides, registration/exports.map lists it too.
#ifdef _WIN32
#define RMA_EXPORT __declspec(dllexport)
#else
#define RMA_EXPORT
#endif

/// Opens the body of a class that the object modeler knows by name. What follows is public.
#define RMA_CLASS(Name, Base) RMA_EXTENSION(Name, Base, Implementation, kNoLateType)
/// The same for an extension of a late type; `Kind` is a `VYRClassKind`.
#define RMA_EXTENSION(Name, Base, Kind, LateType)                                                            \
    VYR_OBJECT_CLASS(Name, Base, Kind, LateType, "RenderingMaterialUI")

/// The module's shared trace channel.
inline constexpr QENSysTrace kTrace("RenderingMat", "Traces for rendering material features", "STDERR", 1024);
