#pragma once

#include <array>
#include <numbers>

inline constexpr double VYRDegreeToRadian = std::numbers::pi / 180;
inline constexpr double VYRRadianToDegree = 180 / std::numbers::pi;

/// Two parameter values closer than this count as the same.
constexpr double VYRGetDefaultTolerance() { return 1e-9; }

struct VYRMathVector {
    double x = 0, y = 0, z = 0;
    bool operator==(const VYRMathVector&) const = default;
};
using VYRMathPoint = VYRMathVector;

/// An affine transformation of space; the identity when made without arguments.
class VYRMathTransformation {
public:
    /// The three columns of the linear part, then the translation.
    using Coefficients = std::array<double, 12>;

    VYRMathTransformation() = default;
    /// A uniform scaling about a point.
    VYRMathTransformation(const VYRMathPoint& center, double ratio)
        : m_coefficients{ratio,
                         0,
                         0,
                         0,
                         ratio,
                         0,
                         0,
                         0,
                         ratio,
                         center.x * (1 - ratio),
                         center.y * (1 - ratio),
                         center.z * (1 - ratio)} {}

    const Coefficients& GetCoefficients() const { return m_coefficients; }
    void SetCoefficients(const Coefficients& coefficients) { m_coefficients = coefficients; }
    bool operator==(const VYRMathTransformation&) const = default;

private:
    Coefficients m_coefficients{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};
