#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Orders by kind, then key, then (with the date flag) date.
class ChangeLogEventComparator : public ZTComparator {
public:
    explicit ChangeLogEventComparator(int32_t dateFlag) : m_dateFlag(dateFlag) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_dateFlag;
};
