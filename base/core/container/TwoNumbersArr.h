// Growable array of pairs of signed 32-bit numbers (page ranges, a key with a result code).
#pragma once

#include "base/core/container/ZTDynArr.h"

#include <cstdint>

struct TwoNumbers {
    int32_t first = 0;
    int32_t second = 0;
};

class TwoNumbersArr : public ZTDynArr {
public:
    explicit TwoNumbersArr(int32_t capacity = 0) : ZTDynArr(static_cast<int32_t>(sizeof(TwoNumbers)), capacity) {}

    [[nodiscard]] int32_t AddPair(int32_t first, int32_t second) {
        const TwoNumbers item{first, second};
        return Add(&item);
    }
    // The pair at i; a cleared pair outside the array.
    TwoNumbers PairAt(int32_t i) const {
        const auto *item = static_cast<const TwoNumbers *>(GetAt(i));
        return item ? *item : TwoNumbers{};
    }
};
