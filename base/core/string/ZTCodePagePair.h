#pragma once

#include <cstdint>

// One entry of an encode table, sorted by unit.
struct ZTCodePagePair {
    char16_t unit;
    uint8_t byte;
};
