#pragma once

#include <cstdint>

// A block of bytes from psys::Alloc, freed when it goes.
class HeaderBytes {
public:
    HeaderBytes() = default;
    ~HeaderBytes();
    HeaderBytes(const HeaderBytes &) = delete;
    HeaderBytes &operator=(const HeaderBytes &) = delete;

    uint8_t *data = nullptr;
    int32_t length = 0;
};
