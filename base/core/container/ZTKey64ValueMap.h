// Map from a 64-bit key to a 64-bit value: the keys in a sorted key array, each value at the
// index of its key in a second array.
#pragma once

#include "base/core/container/ZTKey64Arr.h"

#include <cstdint>

class ZTKey64ValueMap {
public:
    ZTKey64ValueMap();
    ~ZTKey64ValueMap();

    ZTKey64ValueMap(const ZTKey64ValueMap &) = delete;
    ZTKey64ValueMap &operator=(const ZTKey64ValueMap &) = delete;

    // 1 and the value when the key is present; else 0 and the value is left alone.
    int32_t Lookup(int64_t key, int64_t &value) const;
    // Adds the key at its sorted place or replaces its value; 0 or the key array's error.
    int32_t Set(int64_t key, int64_t value);

    int32_t GetCount() const { return m_keys.GetCount(); }

private:
    ZTKey64Arr m_keys;
    ZTKey64Arr m_values;
};
