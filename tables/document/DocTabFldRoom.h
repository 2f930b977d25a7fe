// The room a tab field has on either side of its alignment point, and what it needs there;
// a side whose check is 0 does not limit the field.
#pragma once

#include <cstdint>

struct DocTabFldRoom {
    double LeftExtent = 0.0;
    double LeftRoom = 1e30;
    int32_t LeftCheck = 1;
    double RightExtent = 0.0;
    double RightRoom = 1e30;
    int32_t RightCheck = 1;
};
