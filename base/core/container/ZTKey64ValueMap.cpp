#include "base/core/container/ZTKey64ValueMap.h"

ZTKey64ValueMap::ZTKey64ValueMap() {
    m_keys.SetSorted(1);
}

ZTKey64ValueMap::~ZTKey64ValueMap() = default;

int32_t ZTKey64ValueMap::Lookup(int64_t key, int64_t &value) const {
    const int32_t i = m_keys.Find(key);
    if (i < 0)
        return 0;
    value = m_values.GetAt(i);
    return 1;
}

int32_t ZTKey64ValueMap::Set(int64_t key, int64_t value) {
    int32_t i = m_keys.Find(key);
    if (i >= 0) {
        m_values.SetAt(i, value);
        return 0;
    }
    int32_t rc = m_keys.Add(key, &i);
    if (rc != 0)
        return rc;
    rc = m_values.InsertAt(i, value);
    // A key without its value would shift every later value onto the wrong key.
    if (rc != 0)
        m_keys.RemoveAt(i);
    return rc;
}
