// A result column as the client library describes it.
#pragma once

#include "platform/ctlib/CtApi.h"

#include <string>

namespace pct {

struct ColumnInfo {
    std::string name; // in the client's 8-bit character set
    CS_INT datatype = CS_CHAR_TYPE;
    CS_INT maxlength = 0;
    CS_INT scale = 0;
    CS_INT precision = 0;
    CS_INT status = 0;
};

} // namespace pct
