#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <new>

// One text of one language; hashed by its key.
class ZTTextProviderRecord : public ZTHashObj {
public:
    ZTTextProviderRecord(int32_t key, const ZTWString &text, const ZTWString &name)
        : m_key(key), m_text(text), m_name(name) {}

    int32_t Hash() const override { return m_key; }

    int32_t GetKey() const { return m_key; }
    const ZTWString &GetText() const { return m_text; }
    // The symbolic name of the text, such as "ALLOCERR".
    const ZTWString &GetName() const { return m_name; }
    void Set(const ZTWString &text, const ZTWString &name) {
        m_text = text;
        m_name = name;
    }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    int32_t m_key;
    ZTWString m_text;
    ZTWString m_name;
};
