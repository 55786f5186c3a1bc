#pragma once

#include <optional>
#include <vector>

// Where the classic toolkit places a widget in its frame, apart from any widget.

struct VYRDlgRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const VYRDlgRect&) const = default;
};

/// Justification bits: the sides of its cell to which a widget holds. Between two opposite sides it
/// stretches; held by neither it is centred. Other bits are accepted and change nothing.
inline constexpr unsigned kDlgTop = 0x2, kDlgRight = 0x4, kDlgLeft = 0x8, kDlgBottom = 0x10;

/// A cell of a grid: row and column from 0, then its width in columns and its height in rows.
struct VYRDlgGridCell {
    int row = 0, column = 0, width = 1, height = 1;
    unsigned justification = kDlgLeft | kDlgTop;
};

/// Kinds of tab-line attachment. With `kDlgTabStart` the widget begins at the line and holds to it by its
/// top or left side; with `kDlgTabEnd` it ends at the line and holds to it by its bottom or right side;
/// with both, given as one kind, it stands across the line, centred.
inline constexpr int kDlgTabStart = 1, kDlgTabEnd = 4, kDlgTabAcross = kDlgTabStart | kDlgTabEnd;

/// The tab lines that hold one widget in one direction; unset while it has none.
struct VYRDlgTabSpan {
    std::optional<int> start, end;
    bool across = false;

    void Attach(int tabLine, int kind);
    bool IsSet() const { return start || end; }
};

/// A widget's place in the frame's grid, whichever way it was given.
struct VYRDlgPlace {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    bool left = false, right = false, top = false, bottom = false;
    bool operator==(const VYRDlgPlace&) const = default;
};

VYRDlgPlace VYRPlaceOfCell(const VYRDlgGridCell& cell);
/// The bands between consecutive tab lines are the grid's rows (horizontal lines) and columns (vertical
/// lines). A direction without a line gives the first band, unheld.
VYRDlgPlace VYRPlaceOfTabLines(const VYRDlgTabSpan& horizontal, const VYRDlgTabSpan& vertical);
