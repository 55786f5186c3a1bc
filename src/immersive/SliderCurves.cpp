#include "immersive/SliderCurves.h"

namespace {

constexpr double kLargestScale = 1e13;
constexpr double kScaleEnd = 1000, kRatioEnd = 100;

} // namespace

double ScaleAtPosition(int position) {
    if (position >= 0)
        return std::exp(std::log(kLargestScale) * position / kScaleEnd);
    return 1 / (1 - 0.999 * std::pow(position, 3) / 1e6);
}

double PositionOfScale(double scale) {
    if (scale >= 1)
        return kScaleEnd * std::log(scale) / std::log(kLargestScale);
    return scale > 0 ? -100 * std::cbrt((1 - scale) / (0.999 * scale)) : -kScaleEnd;
}

double RatioAtPosition(int position) {
    const double ratio = 1 + 0.99 * position * position / 100;
    return position >= 0 ? ratio : 1 / ratio;
}

double PositionOfRatio(double ratio) {
    if (ratio >= 1)
        return 10 * std::sqrt((ratio - 1) / 0.99);
    return ratio > 0 ? -10 * std::sqrt((1 - ratio) / (0.99 * ratio)) : -kRatioEnd;
}

VYRRgba ToRgba(VYRColor color) {
    const auto byte = [](double component) { return static_cast<std::uint8_t>(Truncated(component * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}
