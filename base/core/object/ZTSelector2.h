// A comparator that also tests single objects (used by hash-table selections).
#pragma once

#include <cstdint>

#include "base/core/object/ZTComparator.h"

class ZTSelector2 : public ZTComparator {
public:
    // Non-zero when the object is accepted.
    virtual int32_t Match(const ZTObject* obj) const = 0;
};
