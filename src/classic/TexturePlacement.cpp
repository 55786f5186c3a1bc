/*
 * Converts a material's scales and translations into the numbers shown, and back. A shown position
 * is scale times size factor times translation over 1000, so a new scale alone would move it; the
 * scale and ratio writers therefore recompute the translation from the position shown.
 */
#include "classic/TexturePlacement.h"

namespace {

constexpr double kThousandths = 1000;

double Shown(double value) { return Finite(value).value_or(0); }

/// The translation of a position on an axis of that scale; nothing for a size factor too small to
/// divide by, or a divisor of zero.
std::optional<double> TranslationOf(double shown, double scale, double sizeFactor) {
    if (sizeFactor <= kSmallestFactor)
        return std::nullopt;
    // For a position of 2, scale 100 and size factor 1 this gives 2000 / 100 = 20, which
    // `ShownPlacementOf` turns back into 2.
    return Quotient(shown * kThousandths, sizeFactor * scale);
}

/// Writes the scale of the axis and then the translation that keeps the position shown.
void WriteAxis(VYRIPlasticMaterial& material, const TextureAxis& axis, double scale, double shown,
               double sizeFactor) {
    if (!std::isfinite(scale))
        return;
    axis.WriteScale(material, scale);
    // Without a usable translation the old one stays, though the scale is already written.
    axis.WriteTranslation(material, TranslationOf(shown, scale, sizeFactor));
}

} // namespace

ShownPlacement ShownPlacementOf(const VYRIPlasticMaterial& material, double sizeFactor) {
    const double scaleU = material.GetScaleU(), scaleV = material.GetScaleV();
    return {.scale = Shown(scaleV / kPercent),
            .ratio = Shown(ScaleRatioOf(material)),
            .translationU = Shown(scaleU * sizeFactor * material.GetTranslationU() / kThousandths),
            .translationV = Shown(scaleV * sizeFactor * material.GetTranslationV() / kThousandths)};
}

void WritePosition(VYRIPlasticMaterial& material, const TextureAxis& axis, double shown, double sizeFactor) {
    // The product is tested, so a negative one writes nothing either.
    const double divisor = axis.Scale(material) * sizeFactor;
    if (divisor > kSmallestFactor)
        axis.WriteTranslation(material, Quotient(shown * kThousandths, divisor));
}

bool WriteScale(VYRIPlasticMaterial& material, double shownScale, double shownU, double shownV,
                double sizeFactor) {
    // Read before scale V changes. With U 200 and V 100 the ratio is 2, so a shown scale of 3
    // writes V 300 and U 600.
    const double ratio = ScaleRatioOf(material);
    const double scaleV = shownScale * kPercent;
    if (!(scaleV > kSmallestFactor) || !std::isfinite(scaleV))
        return false;
    WriteAxis(material, kAxisV, scaleV, shownV, sizeFactor);
    WriteAxis(material, kAxisU, scaleV * ratio, shownU, sizeFactor);
    return true;
}

bool WriteRatio(VYRIPlasticMaterial& material, double ratio, double shownU, double sizeFactor) {
    // The negated comparison also rejects NaN.
    if (!(ratio > kSmallestFactor) || !std::isfinite(ratio))
        return false;
    WriteAxis(material, kAxisU, ratio * material.GetScaleV(), shownU, sizeFactor);
    return true;
}
