#pragma once

#include <cstdint>

// Field rectangle in PDF user space (points, y upward).
struct ZTPDFRect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};
