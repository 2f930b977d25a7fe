#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/misc/ZTTextProviderRecord.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <new>

// The texts of one language; hashed by the language id.
class ZTTextLanguageProvider : public ZTHashObj {
public:
    ZTTextLanguageProvider(int32_t id, const ZTWString &name, const ZTWString &locale)
        : m_id(id), m_name(name), m_locale(locale) {}

    int32_t Hash() const override { return m_id; }

    int32_t GetId() const { return m_id; }
    const ZTWString &GetName() const { return m_name; }
    // The language code, such as "de".
    const ZTWString &GetLocale() const { return m_locale; }
    int32_t GetTextCount() const { return m_texts.GetCount(); }

    // The record of the key, or null.
    ZTTextProviderRecord *FindText(int32_t key) const;
    // 0 and the record's text (shared), or 0x7001E and an empty text.
    int32_t GetText(int32_t key, ZTWString &out) const;
    // Replaces the text and name of an existing record or adds one; 0, 0x70019 or the
    // table's error.
    int32_t SetText(int32_t key, const ZTWString &text, const ZTWString &name);

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

private:
    int32_t m_id;
    ZTWString m_name;
    ZTWString m_locale;
    ZTHashTable m_texts;
};
