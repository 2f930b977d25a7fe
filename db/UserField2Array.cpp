/*
 * Keeps keyed field descriptions in an array that Add or SetSize creates on first need. Until then
 * the count and the key lookups give 0, while GetAt and SetAt need an index from 0 to GetCount() -
 * 1.
 */
#include "db/UserField2Array.h"

#include "base/core/object/ZTErrors.h"
#include "db/USRFArr.h"
#include "platform/sys/Memory.h"

// USRFArr is only forward-declared in the header, so the deletion has to stand where the type is
// complete.
UserField2Array::~UserField2Array() {
    psys::Delete(m_entries);
}

int32_t UserField2Array::EnsureArray() {
    if (!m_entries)
        m_entries = psys::New<USRFArr>();
    return m_entries ? 0 : ZTErr::ALLOCERR;
}

int32_t UserField2Array::Add(const UserFld2 &description, int32_t key) {
    if (EnsureArray() != 0)
        return ZTErr::ALLOCERR;
    UserFld2Entry entry;
    entry.key = key;
    entry.field.Assign(description);
    return m_entries->Add(entry);
}

// An index out of range gives 0, the same as a stored key of 0.
int32_t UserField2Array::GetKeyAt(int32_t i) const {
    return i >= 0 && i < GetCount() ? m_entries->GetAt(i).key : 0;
}

const UserFld2 &UserField2Array::GetAt(int32_t i) const {
    return m_entries->GetAt(i).field;
}

void UserField2Array::SetAt(int32_t i, const UserFld2 &description) {
    m_entries->GetAt(i).field.Assign(description);
}

int32_t UserField2Array::SetSize(int32_t n) {
    if (!m_entries) {
        if (EnsureArray() != 0)
            return ZTErr::ALLOCERR;
        if (n == 0)
            return 0;
    }
    m_entries->SetSize(n);
    // A negative n counts as 0, so SetSize(-5) succeeds when the capacity ends at 0.
    return m_entries->GetCapacity() == (n < 0 ? 0 : n) ? 0 : ZTErr::ALLOCERR;
}

int32_t UserField2Array::GetCount() const {
    return m_entries ? m_entries->GetCount() : 0;
}
