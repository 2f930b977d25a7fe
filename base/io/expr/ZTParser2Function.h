#pragma once

#include <cstdint>

// One row of the function table.
struct ZTParser2Function {
    const char16_t *name;
    int32_t code;
    int32_t args;
};
