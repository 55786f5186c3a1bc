#pragma once

#include "common/Arithmetic.h"

// How the classic texture frame shows a texture's scale and position, and writes them back. The scale
// shows scale V in hundreds, the ratio scale U over scale V, and each position its translation in
// thousandths of the scale times the size factor of the data. None of it shows or writes NaN or
// infinity: an undefined ratio counts as 1, and a translation that would be divided by zero stays.

struct ShownPlacement {
    double scale = 0, ratio = 1, translationU = 0, translationV = 0;
};

/// What the wheels show for the material; 0 for a value that is not finite.
ShownPlacement ShownPlacementOf(const VYRIPlasticMaterial& material, double sizeFactor);

/// Writes the translation that the position `shown` stands for, when the scale of `axis` times the size
/// factor exceeds `kSmallestFactor`. Writes nothing otherwise.
void WritePosition(VYRIPlasticMaterial& material, const TextureAxis& axis, double shown, double sizeFactor);

/// Writes scale V and then scale U, keeping their ratio, and the translations that keep the positions
/// shown. Returns false, and writes nothing, for a scale at or below `kSmallestFactor`.
bool WriteScale(VYRIPlasticMaterial& material, double shownScale, double shownU, double shownV,
                double sizeFactor);
/// Writes scale U, and the translation U that keeps the position shown. Returns false, and writes
/// nothing, for a ratio at or below `kSmallestFactor`.
bool WriteRatio(VYRIPlasticMaterial& material, double ratio, double shownU, double sizeFactor);
