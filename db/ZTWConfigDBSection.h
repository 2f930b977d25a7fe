#pragma once

#include "base/core/container/WTrTable.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

class ZTWStrArr;

// One cached section: its name and its keys and values in the order they were added. Keys
// are compared exactly, unit by unit.
class ZTWConfigDBSection : public ZTHashObj {
public:
    explicit ZTWConfigDBSection(const ZTWString &name) : m_name(name) {}
    ZTWConfigDBSection(const ZTWConfigDBSection &) = delete;
    ZTWConfigDBSection &operator=(const ZTWConfigDBSection &) = delete;

    // Sections come from the library allocator, so that running out of memory is a result code.
    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Hash() const override { return ZTWStringHash(m_name); }
    // Slot 3: appends every key and every value; stops at the first failed append.
    virtual int32_t GetEntries(ZTWStrArr &keys, ZTWStrArr &values) const;
    // Slot 4
    virtual int32_t GetKeys(ZTWStrArr &keys) const;

    // The value of the key; an empty key gives all keys joined by TAB. 1 when out is not empty.
    int32_t Get(const ZTWString &key, ZTWString &out) const;
    // Replaces the value of a present key or appends the pair.
    int32_t Set(const ZTWString &key, const ZTWString &value);
    void Remove(const ZTWString &key);
    void Clear();

    const ZTWString &GetName() const { return m_name; }

private:
    ZTWString m_name;
    WTrTable m_entries;
};
