// Array of 8-bit strings kept by value; assignment shares the text buffers.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTString.h"

class ZTStrArr : public ZTDynArr2Of<ZTString> {
public:
    // Index of the first item with the same length and bytes, -1 when none.
    int32_t Find(const ZTString &text) const;
};
