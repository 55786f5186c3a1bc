#pragma once

#include "host/model/Materials.h"

#include <cmath>
#include <limits>

// Arithmetic between widgets and materials. None of it gives NaN or infinity.

/// Scales, ratios and size factors at or below this are not written or divided by.
inline constexpr double kSmallestFactor = 1e-6;
/// What data without a texture size store for a scale of 1. The classic editor assumes it of all data.
inline constexpr double kPercent = 100;

/// Nothing for NaN and infinity.
inline std::optional<double> Finite(double value) {
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Nothing when the divisor is zero or the quotient overflows.
inline std::optional<double> Quotient(double dividend, double divisor) {
    return divisor == 0 ? std::nullopt : Finite(dividend / divisor);
}

/// Scale U over scale V; 1 when that is undefined.
inline double ScaleRatioOf(const VYRIPlasticMaterial& material) {
    return Quotient(material.GetScaleU(), material.GetScaleV()).value_or(1);
}

/// Toward zero, within the range of an int; 0 for NaN.
inline int Saturated(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int Rounded(double value) { return Saturated(std::floor(value + 0.5)); }

/// Toward zero, except that 28.999999, as 0.29 times 100 comes out, is the 29 that it stands for.
inline int Truncated(double value) { return Saturated(value + std::copysign(1e-4, value)); }

/// The density that a manual mapping's slider shows.
inline constexpr int kLowestDensity = 2, kHighestDensity = 16, kDefaultDensity = 6;
constexpr int ShownDensity(int coefficient) {
    return coefficient < kLowestDensity || coefficient > kHighestDensity ? kDefaultDensity : coefficient;
}

/// The operations of a texture's direction U or V, so that one body serves both.
struct TextureAxis {
    double (VYRIPlasticMaterial::*getScale)() const;
    void (VYRIPlasticMaterial::*setScale)(double, Notify);
    double (VYRIPlasticMaterial::*getTranslation)() const;
    void (VYRIPlasticMaterial::*setTranslation)(double, Notify);

    double Scale(const VYRIPlasticMaterial& material) const { return (material.*getScale)(); }
    double Translation(const VYRIPlasticMaterial& material) const { return (material.*getTranslation)(); }
    /// Each writes with notification, and leaves the material as it is for a value that is not finite.
    void WriteScale(VYRIPlasticMaterial& material, double scale) const {
        if (Finite(scale))
            (material.*setScale)(scale, Notify::Yes);
    }
    void WriteTranslation(VYRIPlasticMaterial& material, std::optional<double> translation) const {
        if (translation && Finite(*translation))
            (material.*setTranslation)(*translation, Notify::Yes);
    }
};
inline constexpr TextureAxis kAxisU{&VYRIPlasticMaterial::GetScaleU, &VYRIPlasticMaterial::SetScaleU,
                                    &VYRIPlasticMaterial::GetTranslationU,
                                    &VYRIPlasticMaterial::SetTranslationU};
inline constexpr TextureAxis kAxisV{&VYRIPlasticMaterial::GetScaleV, &VYRIPlasticMaterial::SetScaleV,
                                    &VYRIPlasticMaterial::GetTranslationV,
                                    &VYRIPlasticMaterial::SetTranslationV};
