#pragma once

#include "classic/SinglePrecision.h"
#include "host/model/Materials.h"

#include <optional>

// What the procedural frame reads, shows and writes, apart from its widgets.

/// The procedural types, in the order of the lines of the frame's type combo.
struct ProceduralTypeLine {
    VYRMaterialType type;
    const char* key;
    const char* fallback;
};
inline constexpr std::array<ProceduralTypeLine, 5> kProceduralTypeLines{{
    {VYRMaterialType::Marble, "MarbleShader", "Marble"},
    {VYRMaterialType::Vein, "VeinShader", "Vein"},
    {VYRMaterialType::AlternateVein, "AlternateVeinShader", "Alternate Vein"},
    {VYRMaterialType::Rock, "RockShader", "Rock"},
    {VYRMaterialType::Chessboard, "ChessboardShader", "Chessboard"},
}};

constexpr bool IsProcedural(VYRMaterialType type) {
    return type >= VYRMaterialType::Marble && type <= VYRMaterialType::Chessboard;
}

/// What the filter width slider shows for a stored width: 0 for 2, 1 for 4 and above.
inline double ShownFilterWidth(double stored) {
    return std::min<double>(ToSingle((ToSingle(stored) - 2) * 0.5f), 1.0);
}
/// What a position of the filter width slider stores.
inline double StoredFilterWidth(double shown) { return ToSingle(double(ToSingle(shown)) * 2 + 2); }

/// The spinners show a scaling stored in percent as a factor.
inline constexpr double kScalingPercent = 100;

/// Where a cursor of a Marble or Vein ramp goes: the ends at 0 and 1, and a middle cursor that sits on
/// an end spread evenly between them. Nothing when it stays.
inline std::optional<double> NormalisedPosition(int cursor, double position) {
    constexpr int kLast = VYRI3DTextureMaterial::kCursorCount - 1;
    if (cursor == 0)
        return position != 0 ? std::optional(0.0) : std::nullopt;
    if (cursor == kLast)
        return position != 1 ? std::optional(1.0) : std::nullopt;
    // A position that is no number is no place either.
    if (position == 0 || position == 1 || !std::isfinite(position))
        return cursor * (1.0 / kLast);
    return std::nullopt;
}

/// Every procedural value of a material, as the material holds it: the widgets show it, and an edit
/// writes it, in single precision, but what is given back is what was found.
struct ProceduralRecord {
    struct Cursor {
        double r = 0, g = 0, b = 0, position = 0;
        bool operator==(const Cursor&) const = default;
    };
    std::array<Cursor, VYRI3DTextureMaterial::kCursorCount> cursors;
    bool turbulence = false, auxiliaryFlag = false;
    int octave = 0;
    double lacunarity = 0, gain = 0, filterWidth = 0, amplitude = 0, bump = 0;
    VYRExtent tile, mortar;
    double decal = 0;
    VYRMathVector scaling, translation, rotation;

    bool operator==(const ProceduralRecord&) const = default;

    static ProceduralRecord Of(const VYRI3DTextureMaterial& material);
    /// Writes, without notification, every value that the material no longer holds; what is not a finite
    /// number is not written. Says whether anything was.
    bool WriteBack(VYRI3DTextureMaterial& material) const;
};
