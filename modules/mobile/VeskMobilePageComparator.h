#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

// Orders the pages of a section by their layout order (doksnei), ascending.
class VeskMobilePageComparator : public ZTComparator {
public:
    // The difference of the two orders; one that does not fit 32 bits is cut to the nearest
    // 32-bit value, so that the sign is right for any two pages.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};
