#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/values/ValueSelectors.h"

#include <cstdint>

// The base of the selectors that order by hash, that is by key.
class HashOrderedSelector : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override { return CompareObjectsByHash(a, b); }
};
