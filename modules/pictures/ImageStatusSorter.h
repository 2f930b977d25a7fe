// Orders workflow-status rows (table sta): by working plan, then by status number.
#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

class ImageStatusSorter : public ZTComparator {
public:
    // 1 or -1 by staabpkeyi; within a plan the difference of the status numbers (a minus b).
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
