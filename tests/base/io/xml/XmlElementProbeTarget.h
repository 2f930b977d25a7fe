// What the probe elements of XmlElementProbe.xmlelements fill: one record the test reads back.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

struct XmlElementProbeTarget {
    int32_t count = -1;
    ZTWString title;
    int32_t special = -1;
    ZTString code;
    // Receives the code too when set.
    ZTString *codeCopy = nullptr;
    int32_t visits = 0;

    // The result of a row: 0, or 0x12345 for the number 99, so that a failing target stops the parse.
    int32_t Visit(int32_t n) {
        visits += n;
        return n == 99 ? 0x12345 : 0;
    }
};
