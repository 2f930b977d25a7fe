// A shift of the tab stops to the right of a position (points).
#pragma once

struct TabAdjust {
    double Position;
    double Shift;
};
