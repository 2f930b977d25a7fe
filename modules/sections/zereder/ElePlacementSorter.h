// Reading order of the placement: by column, then top, then left, each ascending.
#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

class ElePlacementSorter : public ZTComparator {
public:
    // The difference of the first unequal member; 0 when column, y and x are equal.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
