// Integer point, or width and height, of device and pixel geometry.
#pragma once

#include <cstdint>

class ZTPair {
public:
    int32_t x = 0;
    int32_t y = 0;

    ZTPair() = default;
    ZTPair(int32_t px, int32_t py) : x(px), y(py) {}
    ZTPair(const ZTPair &) = default;
    ZTPair &operator=(const ZTPair &) = default;
    virtual ~ZTPair() = default;

    bool operator==(const ZTPair &other) const { return x == other.x && y == other.y; }
    bool operator!=(const ZTPair &other) const { return !(*this == other); }
};
