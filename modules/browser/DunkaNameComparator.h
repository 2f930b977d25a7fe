// The Dunka edition's order of names made of "-"-separated parts: parts of digits compare by
// their value, other parts as text without regard to case, and the last pass compares what is
// left of both names as one part. Used to sort component lists by name in that edition.
#pragma once

#include "base/core/object/ZTComparator.h"

#include <cstdint>

class ZTWString;

class DunkaNameComparator : public ZTComparator {
public:
    // Entries of an LBArray2, by their texts; the keys are not looked at.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    // Negative, 0 or positive: a before, like or after b. An empty name is like every name.
    [[nodiscard]] static int32_t CompareNames(const ZTWString &a, const ZTWString &b);
};
