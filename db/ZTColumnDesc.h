// Static column description of a hand-written row class: the same answers the generated
// row classes give from their tables.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

struct ZTColumnDesc {
    const char *name;
    int32_t type;
    int32_t length;
    int16_t flags;
};
