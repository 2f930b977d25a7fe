// Per-class key information of the table records: hashed by the class id, it carries the
// key-column list and the sorted list of compatible class ids.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"

#include <cstdint>

class _CDSKeyInfo : public ZTHashObj {
public:
    explicit _CDSKeyInfo(int32_t value);
    ~_CDSKeyInfo() override;

    _CDSKeyInfo(const _CDSKeyInfo &) = delete;
    _CDSKeyInfo &operator=(const _CDSKeyInfo &) = delete;

    int32_t Hash() const override { return m_value; }

    int32_t GetValue() const { return m_value; }
    // Starts unsorted.
    ZTKeyArr &GetKeyColumnList() { return m_keyColumns; }
    const ZTKeyArr &GetKeyColumnList() const { return m_keyColumns; }
    // Kept in sorted mode.
    ZTKeyArr &GetCompatibleList() { return m_compatible; }
    const ZTKeyArr &GetCompatibleList() const { return m_compatible; }

private:
    int32_t m_value;
    ZTKeyArr m_keyColumns;
    ZTKeyArr m_compatible;
};
