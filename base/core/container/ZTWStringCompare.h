// Natural order of wide texts: numbers inside a text compare by value ("Item 9" before
// "Item 10"), optionally decimal numbers with a point and small fractions too. Each distinct
// text gets one comparison key, in which every number is padded to a fixed width; keys are
// cached and pooled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "base/core/container/ZTStringPool.h"
#include "base/core/string/ZTWString.h"

// A text with its comparison key.
class _PreparedStr : public ZTHashObj {
public:
    _PreparedStr(const ZTWString &text, const ZTWString &key) : m_text(text), m_key(key) {}
    ~_PreparedStr() override = default;
    int32_t Hash() const override { return ZTWStringHash(m_text); }

    const ZTWString &GetText() const { return m_text; }
    const ZTWString &GetKey() const { return m_key; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    ZTWString m_text;
    ZTWString m_key;
};

// Compares the ZTWString items of a value array (or any two ZTWStrings passed by address).
class ZTWStringCompare : public ZTComparator {
public:
    // Modes: 0 whole numbers only; 1 also decimal numbers with a point; 2 also fractions a/b.
    ZTWStringCompare() = default;
    ~ZTWStringCompare() override = default;

    // An empty text compares in locale order alone; otherwise the keys decide. A pair whose
    // entries cannot be made (memory) compares 0.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // A new mode drops every cached key first.
    void SetMode(int32_t mode);
    int32_t GetMode() const { return m_mode; }
    void Reset();
    // The cached entry of the text, made when missing; null when it cannot be made.
    _PreparedStr *Prepare(const ZTWString &text) const;
    ZTWString BuildKey(const ZTWString &text) const;

private:
    int32_t m_mode = 0;
    mutable ZTHashTable m_cache{0};
    mutable ZTStringPool m_pool;
};
