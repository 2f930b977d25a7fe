/*
 * Keeps one section's pairs in a single table and answers lookups, changes and listings from it.
 * Lookups and changes go through FindFrom, which gives a negative index for an absent key, while
 * listings walk the table by index and so come out in table order.
 */
#include "db/ZTWConfigDBSection.h"

#include "base/core/container/ZTWStrArr.h"
#include "platform/sys/Memory.h"

void *ZTWConfigDBSection::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZTWConfigDBSection::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ZTWConfigDBSection::GetEntries(ZTWStrArr &keys, ZTWStrArr &values) const {
    for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
        // The key goes in before its value, so after a failed append keys can be one longer than
        // values, and what was already added stays.
        int32_t rc = keys.Add(m_entries.GetFromAt(i));
        if (rc == 0)
            rc = values.Add(m_entries.GetToAt(i));
        if (rc)
            return rc;
    }
    return 0;
}

int32_t ZTWConfigDBSection::GetKeys(ZTWStrArr &keys) const {
    ZTWStrArr values;
    return GetEntries(keys, values);
}

int32_t ZTWConfigDBSection::Get(const ZTWString &key, ZTWString &out) const {
    out.Empty();
    if (key.IsEmpty()) {
        for (int32_t i = 0; i < m_entries.GetCount(); ++i) {
            if (i > 0)
                out.AppendChar(u'\t');
            out.Append(m_entries.GetFromAt(i));
        }
    } else {
        const int32_t i = m_entries.FindFrom(key);
        if (i >= 0)
            out = m_entries.GetToAt(i);
    }
    // An absent key and a key with an empty value both give 0.
    return out.IsEmpty() ? 0 : 1;
}

int32_t ZTWConfigDBSection::Set(const ZTWString &key, const ZTWString &value) {
    const int32_t i = m_entries.FindFrom(key);
    if (i >= 0) {
        m_entries.SetToAt(i, value);
        return 0;
    }
    return m_entries.Set(key, value);
}

void ZTWConfigDBSection::Remove(const ZTWString &key) {
    const int32_t i = m_entries.FindFrom(key);
    if (i >= 0)
        LBArrayRemoveAt(m_entries, i);
}

void ZTWConfigDBSection::Clear() {
    m_entries.Reset(0);
}
