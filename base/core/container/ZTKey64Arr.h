// Array of 64-bit keys with the basic operations of ZTKeyArr (sorted mode ascending, signed).
#pragma once

#include <cstdint>

#include "base/core/container/_ZTKeyArrBase.h"

class ZTKey64Arr : public _ZTKeyArrBase<int64_t, ZTKey64Arr> {
public:
    ZTKey64Arr() = default;
    // A block of `capacity` keys (capacity 0 when that fails); growStep 0 grows automatically.
    ZTKey64Arr(int capacity, int growStep);
    ~ZTKey64Arr() override;

    // No range check.
    int64_t GetAt(int32_t i) const { return m_keys[i]; }

private:
    friend class _ZTKeyArrBase<int64_t, ZTKey64Arr>;
    // 16 up to a capacity of 32, 128 above 256, half the capacity between.
    static int64_t AutoStep(int32_t capacity);
};

extern template class _ZTKeyArrBase<int64_t, ZTKey64Arr>;
