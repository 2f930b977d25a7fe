/*
 * Keeps field texts and their tags in two parallel arrays, where an index in one belongs to the
 * same index in the other, so every change has to reach both.
 */
#include "managers/objects/FieldTextCache.h"

const ZTWString *FieldTextCache::Find(int32_t field) const {
    const int32_t at = m_texts.FindKey(field);
    return at >= 0 ? m_texts.GetTextAt(at) : nullptr;
}

const ZTWString *FieldTextCache::FindFor(int32_t field, int32_t tag) {
    const int32_t at = m_texts.FindKey(field);
    if (at < 0)
        return nullptr;
    if (m_tags.GetAt(at) == tag)
        return m_texts.GetTextAt(at);
    Drop(field);
    return nullptr;
}

int32_t FieldTextCache::Keep(int32_t field, const ZTWString &text, int32_t tag) {
    int32_t rc = m_texts.Add(text, field);
    // Without its tag the text just added would put the arrays out of step, so it is taken out
    // again.
    if (rc == 0 && (rc = m_tags.Add(tag)) != 0)
        LBArrayRemoveAt(m_texts, m_texts.GetCount() - 1);
    return rc;
}

void FieldTextCache::Drop(int32_t field) {
    const int32_t at = m_texts.FindKey(field);
    if (at < 0)
        return;
    LBArrayRemoveAt(m_texts, at);
    m_tags.RemoveAt(at);
}

void FieldTextCache::Clear() {
    m_texts.Clear();
    m_tags.FreeBlock();
}

int32_t FieldTextCache::CopyFrom(const FieldTextCache &other) {
    int32_t rc = m_texts.CopyFrom(other.m_texts);
    if (rc == 0)
        rc = m_tags.AssignKeys(other.m_tags);
    // A failure after the texts were copied would leave them paired with the wrong tags.
    if (rc != 0)
        Clear();
    return rc;
}
