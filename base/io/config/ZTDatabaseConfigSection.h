// One named database connection configuration: its keys ("db-type", "db-url", "db-user-name",
// "vfs-name", ...) and their values as UTF-16 texts, in the order they were first set. Readers of
// the connection files fill the values with WTrTable::Set, so a value once set stays: a later
// source only adds the keys a configuration lacks and fills its empty values.
#pragma once

#include "base/core/container/WTrTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTString;

class ZTDatabaseConfigSection : public ZTObject {
public:
    ZTDatabaseConfigSection(int32_t classId, const ZTWString &name, int32_t number);
    ZTDatabaseConfigSection(const ZTDatabaseConfigSection &) = delete;
    ZTDatabaseConfigSection &operator=(const ZTDatabaseConfigSection &) = delete;
    ~ZTDatabaseConfigSection() override;

    int32_t GetClassId() const override { return m_classId; }
    // By name in the user's locale order, then class id, number, value count and the values
    // key by key.
    int32_t Compare(const ZTObject &other) const override;
    // A copy with the class id, name, values and number; null when memory runs out.
    ZTObject *Clone() const override;
    int32_t HashValue() const override;

    // A missing key reads as the empty text. Each returns 1 when the value is not empty.
    int32_t GetString(const ZTWString &key, ZTWString &out) const;
    // The value in 8-bit text of the merged code page.
    int32_t GetStringA(const ZTWString &key, ZTString &out) const;
    // out = 1 when the value starts with Y, J, T or 1 (any case), else 0.
    int32_t GetBool(const ZTWString &key, int32_t &out) const;
    // As GetBool, but a missing or empty value gives the fallback.
    int32_t GetBool(const ZTWString &key, int32_t &out, int32_t fallback) const;

    const ZTWString &GetName() const { return m_name; }
    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    // The key/value table; readers set values through WTrTable::Set.
    WTrTable &GetValues() { return m_values; }
    const WTrTable &GetValues() const { return m_values; }

    // Configurations are allocated through the library's allocator, so that exhausted memory
    // is an error code rather than an exception.
    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    int32_t m_classId;
    ZTWString m_name;
    WTrTable m_values;
    int32_t m_number;
};
