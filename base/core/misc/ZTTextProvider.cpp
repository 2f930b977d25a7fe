#include "base/core/misc/ZTTextProvider.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

// --- ZTTextProviderRecord ---

void *ZTTextProviderRecord::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTTextProviderRecord::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTTextProviderRecord::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

// --- ZTTextLanguageProvider ---

void *ZTTextLanguageProvider::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTTextLanguageProvider::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTTextLanguageProvider::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

ZTTextProviderRecord *ZTTextLanguageProvider::FindText(int32_t key) const {
    return static_cast<ZTTextProviderRecord *>(m_texts.Find(key));
}

int32_t ZTTextLanguageProvider::GetText(int32_t key, ZTWString &out) const {
    const ZTTextProviderRecord *record = FindText(key);
    if (!record) {
        out.Empty();
        return ZTErr::MS_NOTFOUND;
    }
    out = record->GetText();
    return 0;
}

int32_t ZTTextLanguageProvider::SetText(int32_t key, const ZTWString &text, const ZTWString &name) {
    if (ZTTextProviderRecord *record = FindText(key)) {
        record->Set(text, name);
        return 0;
    }
    auto *record = new (std::nothrow) ZTTextProviderRecord(key, text, name);
    if (!record)
        return ZTErr::ALLOCERR;
    // AddUnique never grows the table: a language keeps its default bucket count.
    const int32_t err = m_texts.AddUnique(record);
    if (err)
        delete record;
    return err;
}

// --- ZTTextProvider ---

ZTTextProvider::~ZTTextProvider() = default;

ZTTextLanguageProvider *ZTTextProvider::FindLanguage(int32_t language) {
    if (!m_current || m_current->GetId() != language)
        m_current = static_cast<ZTTextLanguageProvider *>(m_languages.Find(language));
    return m_current;
}

int32_t ZTTextProvider::AddLanguage(int32_t language, const ZTWString &name, const ZTWString &locale) {
    auto *entry = new (std::nothrow) ZTTextLanguageProvider(language, name, locale);
    if (!entry)
        return ZTErr::ALLOCERR;
    const int32_t err = m_languages.AddUnique(entry);
    if (err) {
        delete entry;
        return err;
    }
    m_current = entry;
    return 0;
}

int32_t ZTTextProvider::GetText(int32_t language, int32_t key, ZTWString &out) {
    const ZTTextLanguageProvider *entry = FindLanguage(language);
    if (!entry) {
        out.Empty();
        return ZTErr::MS_NOTFOUND;
    }
    return entry->GetText(key, out);
}

int32_t ZTTextProvider::SetText(int32_t language, int32_t key, const ZTWString &text, const ZTWString &name) {
    ZTTextLanguageProvider *entry = FindLanguage(language);
    if (!entry)
        return ZTErr::MS_NOTFOUND;
    return entry->SetText(key, text, name);
}

int32_t ZTTextProvider::GetCurrentLanguage() const {
    return m_current ? m_current->GetId() : 0;
}

int32_t ZTTextProvider::HasLanguage(int32_t language) {
    return FindLanguage(language) ? 0 : ZTErr::MS_NOTFOUND;
}
