// One attribute of an attribute list as the transparency utility lists it.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMTypes.h"

struct AttributeListEntry {
    // The entry code of the attribute's class, or the class itself when it has none.
    ClassID cls = kInvalidClass;
    // 0 colour, 1 16-bit, 2 real, 3 32-bit, 14 stop table, 15 point; -1 for a value of no kind.
    int32_t type = -1;
    // The 16- or 32-bit value, the real, the point and the swatch.
    int32_t number = 0;
    double real = 0.0;
    double x = 0.0;
    double y = 0.0;
    UID uid = kInvalidUID;
};
