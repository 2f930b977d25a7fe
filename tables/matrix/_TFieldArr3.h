// Array of matrix field entries held by value: new entries are zeroed, a copy copies the three
// words.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "tables/matrix/_FieldEntry3.h"

class _TFieldArr3 : public ZTDynArr2Of<_FieldEntry3> {
public:
    // Positions are 16-bit: a list holds at most this many entries.
    static constexpr int32_t kMaxEntries = 32767;

    _TFieldArr3() = default;
};
