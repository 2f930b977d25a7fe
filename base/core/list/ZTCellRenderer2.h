// What a list model may hand out to draw a cell itself instead of its text.
#pragma once

#include <cstdint>

class InCustomGraphicsPort;

class ZTCellRenderer2 {
public:
    virtual ~ZTCellRenderer2() = default;
    // The cell's content rectangle in whole units, in the port of the draw pass.
    virtual void Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) = 0;
};
