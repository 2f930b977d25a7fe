#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Orders ZTFileNameAndTimeArr items by time; descending reverses the order.
class ZTFileDateComparator : public ZTComparator {
public:
    explicit ZTFileDateComparator(int32_t descending = 0) : m_descending(descending) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_descending;
};
