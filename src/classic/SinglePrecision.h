#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// The nearest single-precision number. A finite value beyond the range of single precision gives the
/// largest one of its sign, so that no conversion overflows; NaN and infinity stay what they are.
inline float ToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : value);
}
