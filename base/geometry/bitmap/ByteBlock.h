#pragma once

#include <cstdint>

// One block of bytes, as the JPEG reader keeps the payload of an APP13 segment.
struct ByteBlock {
    int32_t length = 0;
    uint8_t *bytes = nullptr; // made with psys::Alloc
};
