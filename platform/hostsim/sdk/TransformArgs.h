// The argument records of the host's transform utilities: a transformation and the reference
// point it is done about. Each starts with a kind word.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPoint.h"

struct PMTransformArg {
    int32_t kind = 0;
    PMMatrix matrix;
    int32_t flag = 0;
};

// The point is in the coordinate space the space kind and matrix name: 0 the pasteboard, 2 the
// space the matrix maps to the pasteboard.
struct PMReferencePointArg {
    int32_t kind = 0;
    int32_t space = 0;
    PMMatrix spaceMatrix;
    int32_t mode = 1;
    PMPoint point;
    PMPoint second;
    int32_t flag = 0;
    int32_t secondFlag = 0;
};
