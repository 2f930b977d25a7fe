// The in-memory store of the system's texts, per language: filled from the text resources at
// start-up and, after login, from the database's language tables. A text is found by its
// language id and its key, (block id << 16) + text id.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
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

class ZTTextProvider {
public:
    ZTTextProvider() = default;
    ZTTextProvider(const ZTTextProvider &) = delete;
    ZTTextProvider &operator=(const ZTTextProvider &) = delete;
    virtual ~ZTTextProvider();

    // The language of the id, which also becomes the current language (null when there is
    // none). The current language caches the last lookup.
    ZTTextLanguageProvider *FindLanguage(int32_t language);
    // Adds a language with no texts, which becomes current; 0x70020 for an id that exists
    // (the current language stays), 0x70019 without memory.
    int32_t AddLanguage(int32_t language, const ZTWString &name, const ZTWString &locale);
    // 0x7001E and an empty text for an unknown language or key.
    int32_t GetText(int32_t language, int32_t key, ZTWString &out);
    // 0x7001E for an unknown language.
    int32_t SetText(int32_t language, int32_t key, const ZTWString &text, const ZTWString &name);
    // The id of the current language, 0 when there is none.
    int32_t GetCurrentLanguage() const;
    // 0 when the language exists (it becomes current), else 0x7001E.
    int32_t HasLanguage(int32_t language);

private:
    ZTHashTable m_languages;
    ZTTextLanguageProvider *m_current = nullptr;
};
