// One configured image scaling: a scale range in percent, the target resolution, the runs of
// the scale operation, an optional conversion action and the scaling set it belongs to.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ScalingData {
public:
    // Upper bound exclusive, lower bound inclusive.
    int32_t MaxScale = 0;
    int32_t MinScale = 0;
    // 0 keeps the image's own horizontal resolution.
    int32_t Res = 0;
    int32_t Runs = 1;
    ZTString Set;
    ZTString Action;
    // Empty for the global set.
    ZTString SetName;
};
