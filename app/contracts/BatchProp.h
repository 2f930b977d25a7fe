// The properties of a batch job (batch printing, export) that a document opened for it takes:
// its option bits and its second value.
#pragma once

#include <cstdint>

class BatchProp {
public:
    // Which component boxes stay as they are (bits 0 to 2) and the colours (bits 4 and 5).
    int32_t _nOptions = 55;
    int32_t _nValue2 = 0;
};
