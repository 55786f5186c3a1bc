/*
 * Describes five texture material types in one constant table: the sub-frame each shows, the word,
 * cursors and mode of its colour ramp, and the rows of widgets below. The row lists are separate
 * arrays that the table entries refer to by span, so two types can share one list. A caller passes
 * a material type to the lookup and gets a pointer into the table, which lives as long as the
 * program.
 */
#include "classic/ProceduralTypes.h"

#include "host/widgets/dialog/RenderingControls.h"

namespace {

using enum VYRMaterialType;
using R = TypeRow;

// The four flags count by position, so their order matters: all zeros leaves the user nothing to
// change on a cursor, all ones leaves everything.
constexpr CursorFlags kFree{1, 1, 0, 0}, kFixed{0, 0, 0, 0}, kVein{1, 1, 1, 1}, kSquare{1, 1, 0, 1};

// Marble and Rock share this list, so a change here alters both sub-frames. It is the vein list
// without the amplitude.
constexpr TypeRow kNoiseRows[] = {R::Turbulence(), R::Slider(NoiseSlider::Octave),
                                  R::Slider(NoiseSlider::Lacunarity), R::Slider(NoiseSlider::Gain),
                                  R::Slider(NoiseSlider::FilterWidth)};
constexpr TypeRow kVeinRows[] = {R::Turbulence(),
                                 R::Slider(NoiseSlider::Amplitude),
                                 R::Slider(NoiseSlider::Octave),
                                 R::Slider(NoiseSlider::Lacunarity),
                                 R::Slider(NoiseSlider::Gain),
                                 R::Slider(NoiseSlider::FilterWidth)};
// The spacers set the tile size, the mortar size and the decal apart: five spinners on seven rows.
constexpr TypeRow kChessboardRows[] = {
    R::Spinner(PatternSpinner::TileWidth),   R::Spinner(PatternSpinner::TileHeight),   R::Spacer(),
    R::Spinner(PatternSpinner::MortarWidth), R::Spinner(PatternSpinner::MortarHeight), R::Spacer(),
    R::Spinner(PatternSpinner::Decal)};

// Fields must follow the declaration order of the struct, and a flag left out is false. Alternate
// Vein differs from Vein by its stepped ramp and by leaving its cursors where they are.
constexpr TextureTypeSpec kSpecs[] = {
    {.type = Marble,
     .subFrame = "marbleFrm",
     .rampWord = "Marble",
     .cursorFlags = {kFree, kFree, kFree, kFree, kFixed},
     .cursorCount = 5,
     .rampMode = kRampBlended,
     .normalisesCursors = true,
     .rows = kNoiseRows},
    {.type = Vein,
     .subFrame = "veinFrm",
     .rampWord = "Vein",
     .cursorFlags = {kFree, kVein, kVein, kVein, kVein},
     .cursorCount = 5,
     .rampMode = kRampBlended,
     .normalisesCursors = true,
     .rows = kVeinRows},
    {.type = AlternateVein,
     .subFrame = "veinFrm",
     .rampWord = "Vein",
     .cursorFlags = {kFree, kVein, kVein, kVein, kVein},
     .cursorCount = 5,
     .rampMode = kRampStepped,
     .rows = kVeinRows},
    {.type = Rock,
     .subFrame = "rockFrm",
     .rampWord = "Rock",
     .cursorFlags = {kFree, kFree, kFree, kFixed, kFixed},
     .cursorCount = 2,
     .rampMode = kRampStepped,
     .wideTurbulence = true,
     .rampSpacers = true,
     .rows = kNoiseRows},
    {.type = Chessboard,
     .subFrame = "chessboardFrm",
     .rampWord = "ChessBoard",
     .cursorFlags = {kFree, kSquare, kSquare, kSquare, kFree},
     .cursorCount = 5,
     .rampMode = kRampStepped,
     .spreadColumns = true,
     .rows = kChessboardRows},
};

} // namespace

// A type without an entry gives null, so a caller tests the result before use. The entry belongs
// to the table and is never freed.
const TextureTypeSpec* TextureTypeSpecOf(VYRMaterialType type) {
    for (const TextureTypeSpec& spec : kSpecs)
        if (spec.type == type)
            return &spec;
    return nullptr;
}
