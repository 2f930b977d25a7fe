// Storage buffer of a wide string.
#pragma once

#include <cstddef>
#include <cstdint>

// Header of a character buffer; the UTF-16 units follow the marker directly (byte offset 14),
// always terminated by a 0 unit at index `length`.
struct ZTWStringBuffer {
    int32_t length;   // units before the terminator
    int32_t capacity; // units that fit before the terminator
    int32_t count;    // strings sharing the buffer
    uint16_t marker;  // always 32
    char16_t first;   // first unit (or the terminator)

    char16_t *Units() {
        return reinterpret_cast<char16_t *>(reinterpret_cast<char *>(this) + offsetof(ZTWStringBuffer, first));
    }
    const char16_t *Units() const {
        return reinterpret_cast<const char16_t *>(reinterpret_cast<const char *>(this) +
                                                  offsetof(ZTWStringBuffer, first));
    }
};
