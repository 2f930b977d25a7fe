#pragma once

#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Matches every cached object, in key order.
class JobDummySelector : public HashOrderedSelector {
public:
    int32_t Match(const ZTObject *) const override { return 1; }
};
