#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

struct OutBind {
    int32_t type;      // the client-library datatype the column is read as
    int32_t bindType;  // the datatype used for binding
    int32_t length;    // bytes reserved in the value buffer; 0: not bound
    int32_t scale;     // from the column description
    int32_t precision; // from the column description
    int32_t copiedLength;
    int16_t indicator; // 0 value present, -1 NULL, above 0 truncated
    int16_t reserved;
    char *data;     // the column's place in the value buffer, null when not bound
    ZTString *name; // owned; null when the description gave none
};
