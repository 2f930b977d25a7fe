#include "base/core/container/LBArray.h"

#include <new>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

int32_t _LBEntCmp::Compare(const ZTObject *a, const ZTObject *b) const {
    const LBArrayEntry *x = ZTItemOf<LBArrayEntry>(a);
    const LBArrayEntry *y = ZTItemOf<LBArrayEntry>(b);
    switch (m_kind) {
    case 1:
        return x->key < y->key ? -1 : (x->key > y->key ? 1 : 0);
    case 2:
        return y->key < x->key ? -1 : (y->key > x->key ? 1 : 0);
    case 3:
        return x->text.Compare(y->text);
    case 4:
        return x->text.CompareNoCase(y->text);
    default:
        return 0;
    }
}

void LBArray::Clear() {
    psys::Delete(m_entries);
    m_entries = nullptr;
}

const ZTString *LBArray::GetTextAt(int32_t i) const {
    static const ZTString empty;
    return Valid(i) ? &m_entries->GetAt(i).text : &empty;
}

int32_t LBArray::EnsureEntries() {
    if (!m_entries)
        m_entries = psys::New<LBArr>();
    return m_entries ? 0 : ZTErr::ALLOCERR;
}

int32_t LBArray::Add(const ZTString &text, int32_t key, int32_t *index) {
    if (index)
        *index = -1;
    int32_t rc = EnsureEntries();
    if (rc != 0)
        return rc;
    LBArrayEntry entry;
    entry.key = key;
    entry.text = text;
    return m_entries->Add(entry, index);
}

int32_t LBArray::InsertAt(int32_t i, const ZTString &text, int32_t key) {
    int32_t rc = EnsureEntries();
    if (rc != 0)
        return rc;
    LBArrayEntry entry;
    entry.key = key;
    entry.text = text;
    return m_entries->InsertAt(i, entry);
}

int32_t LBArray::RemoveAt(int32_t i) {
    if (m_entries)
        m_entries->RemoveAt(i);
    return 0;
}

void LBArray::SetTextAt(int32_t i, const ZTString &text) {
    if (Valid(i))
        m_entries->GetAt(i).text = text;
}

int32_t LBArray::Reset(int32_t n) {
    int32_t rc = EnsureEntries();
    if (rc != 0)
        return rc;
    m_entries->SetSize(n);
    return 0;
}

int32_t LBArray::FindKey(int32_t key) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (m_entries->GetAt(i).key == key)
            return i;
    return -1;
}

int32_t LBArray::FindText(const ZTString &text) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (m_entries->GetAt(i).text == text)
            return i;
    return -1;
}

int32_t LBArray::SortByText(int32_t ignoreCase) {
    if (GetCount() < 1)
        return 0;
    _LBEntCmp once(ignoreCase ? 4 : 3);
    return m_entries->Sort(&once);
}

int32_t LBArray::CopyFrom(const LBArray &other) {
    if (&other == this)
        return 0;
    Clear();
    if (other.GetCount() == 0)
        return 0;
    m_entries = psys::New<LBArr>();
    if (!m_entries)
        return ZTErr::ALLOCERR;
    int32_t rc = m_entries->CopyFrom(*other.m_entries);
    if (rc != 0)
        Clear();
    return rc;
}

int32_t LBArrayRemoveAt(LBArray &list, int32_t i) {
    return list.RemoveAt(i);
}
