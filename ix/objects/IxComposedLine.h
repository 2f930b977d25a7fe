// One composed line of a story as the composer laid it out: its text, its runs, and the frame
// column it lies in with the column's left and right edges (in the frame's inner coordinates).
#pragma once

#include <cstdint>
#include <vector>

#include "ix/objects/IxComposedRun.h"

struct IxComposedLine {
    int32_t start = 0;
    int32_t span = 0;
    double width = 0.0;
    // The column's host id; 0 for a line outside the frame columns (a table cell's parcel).
    uint32_t parcel = 0;
    double parcelLeft = 0.0;
    double parcelRight = 0.0;
    std::vector<IxComposedRun> runs;
};
