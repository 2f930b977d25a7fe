#pragma once

#include "base/core/object/ZTHashObj.h"

#include <cstdint>

// The sums of one element, hashed by the element key.
class ElementArea : public ZTHashObj {
public:
    ElementArea(int32_t element, int32_t excluded) : elementKey(element), excludedFlag(excluded) {}

    int32_t Hash() const override { return elementKey; }

    int32_t elementKey;
    // Taken from the first area counted for the element.
    int32_t excludedFlag;
    double absoluteArea = 0.0;
    double relativeArea = 0.0;
    int32_t firstPage = -1;
    int32_t lastPage = -1;
};
