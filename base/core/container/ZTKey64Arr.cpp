#include "base/core/container/ZTKey64Arr.h"

#include <cstdint>

template class _ZTKeyArrBase<int64_t, ZTKey64Arr>;

ZTKey64Arr::ZTKey64Arr(int capacity, int growStep) : _ZTKeyArrBase(capacity, growStep) {}

ZTKey64Arr::~ZTKey64Arr() = default;

int64_t ZTKey64Arr::AutoStep(int32_t capacity) {
    if (capacity <= 32)
        return 16;
    if (capacity > 256)
        return 128;
    return (int64_t(capacity) + 1) / 2;
}
