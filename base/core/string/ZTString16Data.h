// Storage buffer of a 16-bit unit string.
#pragma once

#include <cstdint>

// Same layout as the wide string's buffer: the units follow the marker, 0-terminated.
struct ZTString16Data {
    int32_t length;
    int32_t capacity;
    int32_t count;
    uint16_t marker; // always 32
    char16_t first;  // first unit (or the terminator)

    char16_t *Units() { return &first; }
    const char16_t *Units() const { return &first; }
};
