#pragma once

#include "host/model/PlasticMaterial.h"

/// The pattern of a procedural type where a sphere of radius 100 cuts it, as a globe: so it has no seam
/// and does not repeat. Any values will do.
VYRTexturePixelImage_var VYRBakeTexture(VYRMaterialType type, const VYRProceduralValues& values);
