#pragma once

#include "classic/FrameStyles.h"

// The style words and cell justifications that the procedural frame hands the host's toolkit, which
// gives meaning to the bits it knows and accepts the others.
namespace ProceduralFrameLayout {

inline constexpr unsigned kStyleNumber = 0x60000, kStyleValueSlider = 0xA0000;

inline constexpr unsigned kAllSides = kDlgTop | kDlgRight | kDlgLeft | kDlgBottom;
/// The rows of the frame and its inner frames, held on all sides.
inline constexpr unsigned kRowCell = kAllSides | 0x40;
/// The mapping row and the transform grid, held on all sides.
inline constexpr unsigned kMappingCell = kAllSides | 0x60;
/// A label of a sub-frame, held to the left.
inline constexpr unsigned kLabelCell = kDlgTop | kDlgLeft | kDlgBottom | 0x40;
/// A slider or spinner of a sub-frame.
inline constexpr unsigned kValueCell = kAllSides;
/// The areas that receive the ramp and the sub-frame, which keep their own size.
inline constexpr unsigned kAreaCell = kDlgTop | kDlgLeft;

/// A label "<stem>Label" followed by a separator line "<stem>", in a frame "<stem>Frame" on a row of
/// `frame`, two columns wide.
inline void AddTitleLine(VYRDlgFrame* frame, const VYRString& stem, int row) {
    auto* line = new VYRDlgFrame(frame, stem + "Frame", kStyleSpread);
    line->SetGridConstraints(row, 0, 2, 1, kRowCell);
    auto* label = new VYRDlgLabel(line, stem + "Label");
    auto* separator = new VYRDlgSeparator(line, stem, kStyleStretch);
    line->SetHorizontalAttachment(1, kDlgTabAcross, {label, separator});
    line->SetVerticalAttachment(1, kDlgTabStart, {label});
    line->SetVerticalAttachment(2, kDlgTabStart, {separator});
    line->SetVerticalAttachment(3, kDlgTabEnd, {separator});
}

/// A scalar slider of the frame's size whose groove runs from white to black.
inline VYRRbaScalarSlider* NewValueSlider(VYRDialog* father, const VYRString& name) {
    auto* slider = new VYRRbaScalarSlider(father, name, 120, 14, kStyleValueSlider);
    slider->SetSliderBackgroundGradient(1, 1, 1, 0, 0, 0, 0, 0, 0);
    return slider;
}

} // namespace ProceduralFrameLayout
