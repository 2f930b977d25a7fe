#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Bind type codes (shared with the column type codes of the row classes).
enum : int32_t {
    SQL_BIND_UNDEFINED = 0,
    SQL_BIND_SHORT = 1,
    SQL_BIND_INT = 2,
    SQL_BIND_FLOAT = 3,
    SQL_BIND_DOUBLE = 4,
    SQL_BIND_STRING = 5,
    SQL_BIND_DATE = 6,
    SQL_BIND_TIME = 7,
    SQL_BIND_DATETIME = 8,
    SQL_BIND_BLOB = 9,
    SQL_BIND_MEMO = 10,
    SQL_BIND_NULL = 11,
    SQL_BIND_NUMBER = 12,
    SQL_BIND_OUTPARAM = 13,
    SQL_BIND_WSTRING = 14,
};

// One bind position; position 0 is the marker :1.
struct SQLBindRec {
    int32_t type = SQL_BIND_UNDEFINED;
    int32_t isNull = 0;
    ZTString text;   // strings, numbers, dates (already in the back end's date form)
    ZTWString wtext; // wide strings
    union {
        int16_t s;
        int32_t i;
        double d;
        void *p; // ZTBlob*, ZTMemo* or SQLOutParam*
    } value{};

    void Reset();
};
