#include "base/core/misc/TrTable.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

TrTable::TrTable(int32_t n) : m_entries(psys::New<_TrTab>()) {
    if (m_entries && n > 0)
        m_entries->SetSize(n);
}

TrTable::~TrTable() {
    psys::Delete(m_entries);
}

int32_t TrTable::FindFrom(const ZTString &text) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (m_entries->GetAt(i).from == text)
            return i;
    return -1;
}

int32_t TrTable::Set(const ZTString &from, const ZTString &to) {
    if (!m_entries) {
        m_entries = psys::New<_TrTab>();
        if (!m_entries)
            return ZTErr::ALLOCERR;
    }
    const int32_t i = FindFrom(from);
    if (i < 0) {
        _TrTabEntry entry;
        entry.from = from;
        entry.to = to;
        return m_entries->Add(entry);
    }
    // A placeholder translation (none yet, or the source itself) gives way to a real one.
    _TrTabEntry &entry = m_entries->GetAt(i);
    if (entry.to.IsEmpty() || entry.to == entry.from)
        entry.to = to;
    return 0;
}

ZTString TrTable::GetFromAt(int32_t i) const {
    return Valid(i) ? m_entries->GetAt(i).from : ZTString();
}

ZTString TrTable::GetToAt(int32_t i) const {
    return Valid(i) ? m_entries->GetAt(i).to : ZTString();
}

ZTString TrTable::Translate(const ZTString &text) const {
    const int32_t i = FindFrom(text);
    return i < 0 ? ZTString() : m_entries->GetAt(i).to;
}

void TrTable::RemoveAt(int32_t i) {
    if (Valid(i))
        m_entries->RemoveAt(i);
}
