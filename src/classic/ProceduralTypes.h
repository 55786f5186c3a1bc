#pragma once

#include "host/model/Materials.h"

#include <span>

// What the procedural frame shows for each texture type: its colour ramp and the rows of its sub-frame.

/// The noise values, each shown by a scalar slider.
enum class NoiseSlider { Amplitude, Octave, Lacunarity, Gain, FilterWidth };
inline constexpr int kNoiseSliderCount = 5;

struct NoiseSliderRow {
    const char* label;
    const char* name;
    double minimum, maximum, step;
    /// A printf format, or null to show `precision` decimals.
    const char* format;
    int precision;
};
inline constexpr std::array<NoiseSliderRow, kNoiseSliderCount> kNoiseSliders{{
    {"amplitudeLab", "amplitudeSld", 0, 10, 0.01, "%.3f", 3},
    {"octaveLab", "octaveSld", 0, 10, 1, nullptr, 0},
    {"lacunarityLab", "lacunaritySld", 1, 10, 0.01, "%.3f", 3},
    {"gainLab", "gainSld", 0, 2, 0.01, "%.3f", 3},
    {"filterWidthLab", "filterWidthSld", 0, 1, 0.01, "%.3f", 3},
}};

/// The chessboard's pattern values, each shown by a spinner.
enum class PatternSpinner { TileWidth, TileHeight, MortarWidth, MortarHeight, Decal };
inline constexpr int kPatternSpinnerCount = 5;

struct PatternSpinnerRow {
    const char* label;
    const char* name;
    double minimum, maximum, step;
};
inline constexpr std::array<PatternSpinnerRow, kPatternSpinnerCount> kPatternSpinners{{
    {"tileWLab", "tileWSld", 0, 100, 0.1},
    {"tileHLab", "tileHSld", 0, 100, 0.1},
    {"mortarWLab", "mortarWSld", 0, 100, 0.1},
    {"mortarHLab", "mortarHSld", 0, 100, 0.1},
    {"decalLab", "decalSld", 0, 0.5, 0.01},
}};

/// One row of a type's sub-frame, top to bottom.
struct TypeRow {
    enum class Kind { Turbulence, Slider, Spinner, Spacer };
    Kind kind;
    /// Of `kNoiseSliders` or of `kPatternSpinners`.
    int index = 0;

    static constexpr TypeRow Turbulence() { return {Kind::Turbulence}; }
    static constexpr TypeRow Slider(NoiseSlider s) { return {Kind::Slider, static_cast<int>(s)}; }
    static constexpr TypeRow Spinner(PatternSpinner s) { return {Kind::Spinner, static_cast<int>(s)}; }
    static constexpr TypeRow Spacer() { return {Kind::Spacer}; }
};

/// Which parts of a ramp's cursor the user may change. The meaning of each is the ramp's.
using CursorFlags = std::array<int, 4>;

struct TextureTypeSpec {
    VYRMaterialType type;
    /// The name of the sub-frame.
    const char* subFrame;
    /// Tells the ramp which pattern it shows.
    const char* rampWord;
    std::array<CursorFlags, VYRI3DTextureMaterial::kCursorCount> cursorFlags;
    int cursorCount;
    int rampMode;
    /// Whether the cursors are spread from 0 to 1 before the ramp is built.
    bool normalisesCursors = false;
    /// Whether the turbulence check spreads over its cell, rather than keeping to the left.
    bool wideTurbulence = false;
    /// Whether blank labels are put beside the ramp to keep its two cursors short.
    bool rampSpacers = false;
    /// Whether the sub-frame's first four columns share its spare width, a blank label holding them open.
    bool spreadColumns = false;
    std::span<const TypeRow> rows;
};

/// The description of a procedural type; null for any other type.
const TextureTypeSpec* TextureTypeSpecOf(VYRMaterialType type);
