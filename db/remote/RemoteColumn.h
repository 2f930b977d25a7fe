#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTMemo.h"

#include <cstdint>

class SQLOutParam;

// One result column and its value in the current row.
struct RemoteColumn {
    int32_t type = 0; // client column type (bind type codes)
    int32_t wire = 0; // wire type
    ZTString name;    // UTF-8; "p" and the bind index for output parameters
    int32_t length = 0;
    int16_t scale = 0;
    ZTString text; // numbers and characters (characters in UTF-8)
    ZTMemo memo;
    ZTBinary binary;
    int32_t isNull = 0;
    int32_t integer = 0; // integers; the day number of dates
    int32_t seconds = 0; // seconds of the day of times
    SQLOutParam *target = nullptr;
    // The value came longer than an 8-bit string holds and was cut.
    int32_t truncated = 0;

    // Empty value before a row is read.
    void Reset();
};
