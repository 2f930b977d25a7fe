#pragma once

#include <cstdint>

// A native error number and the result code it stands for; a list ends with native 0.
struct ZTDbErrorPair {
    int32_t native;
    int32_t code;
};
