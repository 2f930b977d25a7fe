#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/sql/GtaAttributeListKey.h"

#include <cstddef>
#include <cstdint>

class GtaAttributeList : public ZTObject {
public:
    GtaAttributeList();

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return GtaAttributeListKey::kClassId; }
    // Never copied: the cache holds the one list.
    ZTObject *Clone() const override { return nullptr; }
    int32_t HashValue() const override { return 31; }

    char16_t GetDelimiter() const { return m_delimiter; }
    void SetDelimiter(char16_t delimiter) { m_delimiter = delimiter; }
    // Sets the attribute's value (a key already present gets the new one) and appends its name.
    int32_t AddAttribute(int32_t attributeKey, int32_t value, const ZTWString &name);
    // 0 for an attribute that is not in the list.
    int32_t GetValue(int32_t attributeKey) const;
    // Empties out, then the key and name of every named attribute of the value, by key (a key
    // named more than once with the name it was first given).
    int32_t GetAttributesOfValue(int32_t value, LBArray2 &out) const;

private:
    ZTKeyValueMap m_values;
    LBArray2 m_names; // by key ascending
    char16_t m_delimiter = 0;
};
