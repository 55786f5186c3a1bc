#pragma once

#include "common/Arithmetic.h"

// The texture scale of a real-time material: one number, scale V in hundredths, which scale U follows so
// that the ratio of the two stays.

/// 1 where scale V is not a finite number.
inline double ShownShaderScale(const VYRIPlasticMaterial& material) {
    return Finite(material.GetScaleV() / kPercent).value_or(1);
}

/// Writes scale V, then scale U, with notification. An undefined ratio counts as 1. Where either scale
/// would not be finite, neither is written, so the ratio stays.
inline void WriteShaderScale(VYRIPlasticMaterial& material, double shown) {
    const double scaleV = shown * kPercent, scaleU = scaleV * ScaleRatioOf(material);
    if (!Finite(scaleV) || !Finite(scaleU))
        return;
    kAxisV.WriteScale(material, scaleV);
    kAxisU.WriteScale(material, scaleU);
}
