// How a text table's free frame width is spread over its flexible fields: the tab stop shifts
// worked out on the document row that stands against the table's first body line.
#pragma once

#include <cstdint>

class TCTxtRow3;
class TDTxtRow3;
class TabAdjustArr;
class TabTxtLineFormat3;

class TableTabSpread {
public:
    // The shifts for the free width (points), from the row's tab stops (each the distance from
    // the one before) and the flexible-width switches of the line format's fields. Nothing for
    // no free width or no flexible field.
    [[nodiscard]] static int32_t Compute(double freeWidth, const TDTxtRow3 &row, const TCTxtRow3 &line,
                                         const TabTxtLineFormat3 *format, TabAdjustArr &shifts);
};
