#pragma once

#include "host/widgets/dialog/Dialog.h"

// The style words and cell justifications that the classic frames hand the host's toolkit, which gives
// meaning to the bits it knows and accepts the others. What one frame alone passes is named there.

/// A frame, container or selector that takes the room of its place.
inline constexpr unsigned kStyleFill = 0xC0000;
/// The same, holding its widgets in grid cells.
inline constexpr unsigned kStyleFramed = kStyleFill | kDlgGridLayout;
/// An inner frame that spreads its widgets, and a widget that stretches along its line.
inline constexpr unsigned kStyleSpread = 0x80000, kStyleStretch = 0x40000;

/// A label's cell, held to the left; a control's, held on its sides.
inline constexpr unsigned kJustifyLabel = 0x5A, kJustifyControl = 0x1E;
