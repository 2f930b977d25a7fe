#include "base/core/misc/ZTTextProvider.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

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
    const int32_t err = entry->SetText(key, text, name);
    if (!err && m_record)
        m_record->push_back({language, key, text, name});
    return err;
}

int32_t ZTTextProvider::GetCurrentLanguage() const {
    return m_current ? m_current->GetId() : 0;
}

int32_t ZTTextProvider::HasLanguage(int32_t language) {
    return FindLanguage(language) ? 0 : ZTErr::MS_NOTFOUND;
}
