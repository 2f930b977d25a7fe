#pragma once

#include "base/core/object/ZTHashObj.h"

#include <cstdint>

// One component in one variant.
class _ZOrderInfo : public ZTHashObj {
public:
    _ZOrderInfo(int32_t componentKey, int32_t order) : key(componentKey), zOrder(order), loadedZOrder(order) {}
    ~_ZOrderInfo() override = default;

    int32_t Hash() const override { return key; }
    int64_t Hash64() const override { return key; }

    bool IsChanged() const { return zOrder != loadedZOrder; }

    int32_t key;          // komkeyi
    int32_t zOrder;       // current
    int32_t loadedZOrder; // as loaded, never changed
    int32_t index = 0;    // position in the ordered array, valid below the list's watermark
};
