// The in-memory store of the system's texts, per language: filled from the text resources at
// start-up and, after login, from the database's language tables. A text is found by its
// language id and its key, (block id << 16) + text id.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/misc/ZTTextLanguageProvider.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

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
    // One text as it was set, for a reader that keeps what a document gave and sets it again later.
    struct SetRecord {
        int32_t language;
        int32_t key;
        ZTWString text;
        ZTWString name;
    };
    // Every text set from now on is also appended to `record` (not owned); null stops it.
    void RecordSetTexts(std::vector<SetRecord> *record) { m_record = record; }

    // The id of the current language, 0 when there is none.
    int32_t GetCurrentLanguage() const;
    // 0 when the language exists (it becomes current), else 0x7001E.
    int32_t HasLanguage(int32_t language);

private:
    ZTHashTable m_languages;
    ZTTextLanguageProvider *m_current = nullptr;
    std::vector<SetRecord> *m_record = nullptr;
};
