#pragma once

#include "host/model/Materials.h"

/// The environment that the reflection dialog shows for a material: its own reflection image, else that
/// of the selected object's material, else the one that the settings name, else the default. Files of
/// high dynamic range are shown by a placeholder. Null when the file cannot be read, and when the
/// window's viewer has an environment of its own.
VYRPixelImage_var FindReflectionEnvironment(const VYRIPlasticMaterial& material);
