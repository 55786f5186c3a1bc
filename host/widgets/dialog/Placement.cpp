/*
 * Turns both ways of placing a widget, grid cells and tab lines, into one VYRDlgPlace. Tab lines
 * are first gathered in a VYRDlgTabSpan by one or more calls of Attach, one span for each
 * direction; BandOf then makes rows or columns of each span.
 */
#include "host/widgets/dialog/Placement.h"

#include <algorithm>

void VYRDlgTabSpan::Attach(int tabLine, int kind) {
    if (kind == kDlgTabAcross) {
        start = end = tabLine;
        across = true;
    } else if (kind == kDlgTabStart) {
        start = tabLine;
        across = false;
    } else if (kind == kDlgTabEnd) {
        end = tabLine;
        across = false;
    }
}

// The cell names its width before its height, the place its row span before its column span, so
// the height comes first here. Negative positions become 0 and spans are at least 1.
VYRDlgPlace VYRPlaceOfCell(const VYRDlgGridCell& cell) {
    return {std::max(cell.row, 0),
            std::max(cell.column, 0),
            std::max(cell.height, 1),
            std::max(cell.width, 1),
            (cell.justification & kDlgLeft) != 0,
            (cell.justification & kDlgRight) != 0,
            (cell.justification & kDlgTop) != 0,
            (cell.justification & kDlgBottom) != 0};
}

namespace {

struct Band {
    int first = 0, count = 1;
    bool atStart = false, atEnd = false;
};

// Band n lies between lines n and n + 1. Start 1 alone gives band 1, end 3 alone gives band 2, and
// both give two bands from 1, held at both ends. An end that is not after the start is left out of
// account.
Band BandOf(const VYRDlgTabSpan& span) {
    // Attach sets `start` whenever it sets `across`, so it can be read here without a test. Held
    // at neither side, the widget is centred in the band that begins at the line.
    if (span.across)
        return {std::max(*span.start, 0), 1, false, false};
    if (span.start && span.end && *span.end > *span.start)
        return {std::max(*span.start, 0), *span.end - *span.start, true, true};
    if (span.start)
        return {std::max(*span.start, 0), 1, true, false};
    if (span.end)
        return {std::max(*span.end - 1, 0), 1, false, true};
    return {};
}

} // namespace

// Horizontal lines order rows, so their ends become top and bottom; vertical lines order columns
// and give left and right.
VYRDlgPlace VYRPlaceOfTabLines(const VYRDlgTabSpan& horizontal, const VYRDlgTabSpan& vertical) {
    const Band rows = BandOf(horizontal), columns = BandOf(vertical);
    return {rows.first,      columns.first, rows.count,   columns.count,
            columns.atStart, columns.atEnd, rows.atStart, rows.atEnd};
}
