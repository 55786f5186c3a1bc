#include "classic/ProceduralTypes.h"

namespace {

using enum VYRMaterialType;
using R = TypeRow;

constexpr CursorFlags kFree{1, 1, 0, 0}, kFixed{0, 0, 0, 0}, kVein{1, 1, 1, 1}, kSquare{1, 1, 0, 1};

constexpr TypeRow kNoiseRows[] = {R::Turbulence(), R::Slider(NoiseSlider::Octave),
                                  R::Slider(NoiseSlider::Lacunarity), R::Slider(NoiseSlider::Gain),
                                  R::Slider(NoiseSlider::FilterWidth)};
constexpr TypeRow kVeinRows[] = {R::Turbulence(),
                                 R::Slider(NoiseSlider::Amplitude),
                                 R::Slider(NoiseSlider::Octave),
                                 R::Slider(NoiseSlider::Lacunarity),
                                 R::Slider(NoiseSlider::Gain),
                                 R::Slider(NoiseSlider::FilterWidth)};
constexpr TypeRow kChessboardRows[] = {
    R::Spinner(PatternSpinner::TileWidth),   R::Spinner(PatternSpinner::TileHeight),   R::Spacer(),
    R::Spinner(PatternSpinner::MortarWidth), R::Spinner(PatternSpinner::MortarHeight), R::Spacer(),
    R::Spinner(PatternSpinner::Decal)};

constexpr TextureTypeSpec kSpecs[] = {
    {Marble,
     "marbleFrm",
     "Marble",
     {kFree, kFree, kFree, kFree, kFixed},
     5,
     0,
     true,
     false,
     false,
     kNoiseRows},
    {Vein, "veinFrm", "Vein", {kFree, kVein, kVein, kVein, kVein}, 5, 0, true, false, false, kVeinRows},
    {AlternateVein,
     "veinFrm",
     "Vein",
     {kFree, kVein, kVein, kVein, kVein},
     5,
     1,
     false,
     false,
     false,
     kVeinRows},
    {Rock, "rockFrm", "Rock", {kFree, kFree, kFree, kFixed, kFixed}, 2, 1, false, true, true, kNoiseRows},
    {Chessboard,
     "chessboardFrm",
     "ChessBoard",
     {kFree, kSquare, kSquare, kSquare, kFree},
     5,
     1,
     false,
     false,
     false,
     kChessboardRows},
};

} // namespace

const TextureTypeSpec* TextureTypeSpecOf(VYRMaterialType type) {
    for (const TextureTypeSpec& spec : kSpecs)
        if (spec.type == type)
            return &spec;
    return nullptr;
}
