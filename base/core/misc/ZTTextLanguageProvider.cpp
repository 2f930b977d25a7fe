#include "base/core/misc/ZTTextLanguageProvider.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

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
    // AddUnique never grows the table; a language holds thousands of texts, looked up one by one on
    // every title and label, so the buckets grow here (the table is never walked, so no order changes).
    const int32_t err = m_texts.AddUnique(record);
    if (err) {
        delete record;
        return err;
    }
    if (m_texts.GetCount() > 2 * m_texts.GetBucketCount())
        ZTDiscard(m_texts.SetBucketCount(4 * m_texts.GetBucketCount() + 1),
                  "without memory for more buckets the longer chains still find every text");
    return 0;
}
