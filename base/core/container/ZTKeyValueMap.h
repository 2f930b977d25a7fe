// Map from a 32-bit key to a 32-bit value: the keys in a sorted key array, each value at
// the index of its key in a second array of the same length.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

class ZTKeyValueMap {
public:
    ZTKeyValueMap();
    ~ZTKeyValueMap();

    ZTKeyValueMap(const ZTKeyValueMap &) = delete;
    ZTKeyValueMap &operator=(const ZTKeyValueMap &) = delete;

    // A failed copy leaves the map empty rather than with keys and values out of step.
    int32_t Assign(const ZTKeyValueMap &other);
    // 1 and the value when the key is present; else 0 and the value is left alone.
    int32_t Lookup(int32_t key, int32_t &value) const;
    // Each distinct value once, in key order.
    int32_t GetValues(ZTKeyArr &out) const;
    // The keys that map to `value`, in key order.
    int32_t GetKeysOfValue(int32_t value, ZTKeyArr &out) const;
    int32_t Set(int32_t key, int32_t value);
    void Remove(int32_t key);
    void RemoveValue(int32_t value);

    int32_t GetCount() const { return m_keys.GetCount(); }
    const ZTKeyArr &GetKeys() const { return m_keys; }
    const ZTKeyArr &GetValueArr() const { return m_values; }

private:
    ZTKeyArr m_keys;
    ZTKeyArr m_values;
};
