#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Rows of table sta by their number: the difference of the two stanums.
class StatusNumComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
