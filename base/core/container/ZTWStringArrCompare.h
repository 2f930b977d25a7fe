#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Orders wide strings in the user's locale order: mode 0 ascending, any other mode descending.
class ZTWStringArrCompare : public ZTComparator {
public:
    explicit ZTWStringArrCompare(int32_t mode = 0) : m_mode(mode) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_mode;
};
