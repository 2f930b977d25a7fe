#pragma once

#include <cstdint>

// One column field entry: the field a column shows in a band, at least one per column.
struct TBMCInfo3 {
    int32_t Band = 0;
    int32_t Column = 0;
    int32_t Line = 0;
    int32_t FieldId = 0;
};
