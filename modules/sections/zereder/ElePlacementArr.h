// The elements of the placement order, as items of their own.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "modules/sections/zereder/ElePlacement.h"

class ElePlacementArr : public ZTDynArr2Of<ElePlacement> {
public:
    ElePlacementArr() = default;
};
