// A hashable group: its own hash key and an inner table of the group's objects. Destroying
// it destroys the inner table and the objects in it.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTHashObj.h"

#include <cstdint>

class _HashedHash : public ZTHashObj {
public:
    explicit _HashedHash(int32_t value);
    ~_HashedHash() override;

    _HashedHash(const _HashedHash &) = delete;
    _HashedHash &operator=(const _HashedHash &) = delete;

    int32_t Hash() const override { return m_value; }

    ZTHashTable &GetTable() { return m_table; }
    const ZTHashTable &GetTable() const { return m_table; }

private:
    int32_t m_value;
    ZTHashTable m_table;
};
