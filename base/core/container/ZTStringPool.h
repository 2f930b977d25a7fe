// Keeps one copy of each distinct wide string so that equal strings share one text buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

// A pooled string: shares the buffer of the string it was made from.
class _PoolStr : public ZTHashObj {
public:
    explicit _PoolStr(const ZTWString &text) : m_text(text) {}
    ~_PoolStr() override = default;
    int32_t Hash() const override { return ZTWStringHash(m_text); }

    const ZTWString &GetText() const { return m_text; }

    // From the library's allocator, so that exhausted memory reaches Intern as a null entry.
    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    ZTWString m_text;
};

class ZTStringPool : public ZTHashTable {
public:
    ZTStringPool() : ZTHashTable(0) {}

    // Deletes every pooled entry; strings interned before keep their shared buffers.
    void Clear() { ZTHashTable::Clear(0); }

    // Makes the string share the pooled copy of its text, pooling it when it is new. When
    // memory runs out the string stays as it was.
    static void Intern(ZTStringPool &pool, ZTWString &text);
};
