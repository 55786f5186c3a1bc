#pragma once

#include "host/imaging/PixelImage.h"
#include "host/visu/Environment.h"
#include "host/visu/Viewpoint.h"

/// Draws what a viewpoint shows, off screen, asking each object for its graphic material. Viewers and
/// thumbnails both come here. Null, with a trace that says why, without OpenGL or for a size that is
/// empty or too large.
VYRPixelImage_var VYRRender(const VYR3DViewpoint& viewpoint, const VYRVisInfiniteEnvironment& environment,
                            VYRSize size);
