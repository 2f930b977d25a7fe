// The criteria of a table matrix, held by value; an item copy is the criterion's Assign.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/matrix/_TabCrit3.h"

class _CritArr3 : public ZTDynArr2Of<_TabCrit3> {
public:
    // Positions are 16-bit, as in the field lists.
    static constexpr int32_t kMaxCriteria = 32767;

    _CritArr3() = default;
};
