#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Orders records by their key columns.
class ZTDataSetKeyComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
