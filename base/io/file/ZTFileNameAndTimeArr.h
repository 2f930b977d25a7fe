// Array of file names with their modification times (seconds since 1970), kept by value.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2.h"
#include "base/core/string/ZTWString.h"

struct ZTFileNameAndTime {
    ZTWString name;
    int64_t time = 0;
};

class ZTFileNameAndTimeArr : public ZTDynArr2Of<ZTFileNameAndTime> {};
