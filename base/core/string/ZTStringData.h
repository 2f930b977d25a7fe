// Storage block of an 8-bit string.
#pragma once

#include <cstdint>

// One heap block: header, then capacity + 1 characters. Never written while shared.
struct ZTStringData {
    uint16_t length;   // characters before the terminator
    uint16_t capacity; // characters that fit before the terminator
    int32_t count;     // strings sharing the block
    uint8_t marker;    // always 32
    char text[1];      // capacity + 1 bytes in the real block
};
