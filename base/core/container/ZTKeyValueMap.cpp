#include "base/core/container/ZTKeyValueMap.h"

ZTKeyValueMap::ZTKeyValueMap() {
    m_keys.SetSorted(1);
}

ZTKeyValueMap::~ZTKeyValueMap() {
    m_keys.FreeBlock();
    m_values.FreeBlock();
}

int32_t ZTKeyValueMap::Assign(const ZTKeyValueMap &other) {
    if (&other == this)
        return 0;
    int32_t rc = m_keys.CopyFrom(other.m_keys);
    if (rc == 0)
        rc = m_values.CopyFrom(other.m_values);
    if (rc != 0) {
        m_keys.FreeBlock();
        m_values.FreeBlock();
    }
    return rc;
}

int32_t ZTKeyValueMap::Lookup(int32_t key, int32_t &value) const {
    int32_t i = m_keys.Find(key);
    if (i < 0)
        return 0;
    value = m_values.GetAt(i);
    return 1;
}

int32_t ZTKeyValueMap::GetValues(ZTKeyArr &out) const {
    out.FreeBlock();
    for (int32_t i = 0; i < m_values.GetCount(); ++i) {
        int32_t rc = out.AddUnique(m_values.GetAt(i));
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t ZTKeyValueMap::GetKeysOfValue(int32_t value, ZTKeyArr &out) const {
    out.FreeBlock();
    for (int32_t i = 0; i < m_values.GetCount(); ++i) {
        if (m_values.GetAt(i) != value)
            continue;
        int32_t rc = out.Add(m_keys.GetAt(i));
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t ZTKeyValueMap::Set(int32_t key, int32_t value) {
    int32_t i = m_keys.Find(key);
    if (i >= 0) {
        m_values.SetAt(i, value);
        return 0;
    }
    int32_t rc = m_keys.Add(key, &i);
    if (rc != 0)
        return rc;
    rc = m_values.InsertAt(i, value);
    // Without its value the key would pair every later key with its neighbour's value.
    if (rc != 0)
        m_keys.RemoveAt(i);
    return rc;
}

void ZTKeyValueMap::Remove(int32_t key) {
    int32_t i = m_keys.Find(key);
    if (i < 0)
        return;
    m_keys.RemoveAt(i);
    m_values.RemoveAt(i);
}

void ZTKeyValueMap::RemoveValue(int32_t value) {
    for (int32_t i = m_values.GetCount() - 1; i >= 0; --i) {
        if (m_values.GetAt(i) == value) {
            m_keys.RemoveAt(i);
            m_values.RemoveAt(i);
        }
    }
}
