#pragma once

#include "host/model/Materials.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// Whether two values are the same bits. Cancel writes back only the values that differ so: == takes -0
// for 0, and a zero's sign that the user typed would stay in the material. No value is rounded on the
// way: both sides are what the material holds, in its own precision.

inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
constexpr bool SameBits(T a, T b) { return a == b; }

inline bool SameBits(const VYRColor& a, const VYRColor& b) {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b);
}
inline bool SameBits(const VYRMathVector& a, const VYRMathVector& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const VYRExtent& a, const VYRExtent& b) {
    return SameBits(a.width, b.width) && SameBits(a.height, b.height);
}

/// Texts and objects compare as they are.
inline bool SameBits(const VYRRshValue& a, const VYRRshValue& b) {
    return a.index() == b.index() &&
           std::visit(
               [&b]<class T>(const T& value) {
                   const T& other = std::get<T>(b);
                   if constexpr (std::is_same_v<T, VYRFloat4>)
                       return std::ranges::equal(value, other,
                                                 [](float x, float y) { return SameBits(x, y); });
                   else if constexpr (std::is_arithmetic_v<T>)
                       return SameBits(value, other);
                   else
                       return value == other;
               },
               a);
}
