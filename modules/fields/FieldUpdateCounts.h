// What an update of placeholders did, placeholder by placeholder.
#pragma once

#include <cstdint>

struct FieldUpdateCounts {
    int32_t checked = 0;
    int32_t updated = 0;
    int32_t removed = 0;
    int32_t converted = 0;
    int32_t errors = 0;
};
