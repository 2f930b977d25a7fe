/*
 * Holds a scope code with a sorted column list and gives the pair copying, equality and an order,
 * so that it can stand in lists beside objects of other classes. AddColumn keeps duplicates out,
 * Equals compares the columns as sets, and Compare starts from Equals.
 */
#include "managers/config/ScopeFields.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

ScopeFields::ScopeFields(int32_t scope) : m_scope(scope) {
    m_columns.SetSorted(1);
}

ScopeFields::ScopeFields(const ScopeFields &other) : ZTObject(other), m_scope(other.m_scope) {
    m_columns.SetSorted(1);
    m_columns.CopyFrom(other.m_columns);
    m_columns.SetSorted(1);
}

ScopeFields::~ScopeFields() = default;

void *ScopeFields::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ScopeFields::operator delete(void *block) noexcept {
    psys::Free(block);
}

// Copies through Assign rather than the copy constructor because Assign reports a failed column
// copy. The caller then gets null, as it does when the noexcept operator new finds no memory.
ZTObject *ScopeFields::Clone() const {
    auto *copy = new ScopeFields(m_scope);
    if (copy && copy->Assign(*this) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t ScopeFields::Assign(const ScopeFields &other) {
    if (&other == this)
        return 0;
    m_scope = other.m_scope;
    // The scope is already replaced at this point, so after an error the object is to be dropped,
    // as Clone does.
    if (int32_t rc = m_columns.CopyFrom(other.m_columns))
        return rc;
    m_columns.SetSorted(1);
    return 0;
}

bool ScopeFields::Equals(const ScopeFields &other) const {
    if (&other == this)
        return true;
    if (m_scope != other.m_scope || m_columns.GetCount() != other.m_columns.GetCount())
        return false;
    for (int32_t i = 0; i < m_columns.GetCount(); ++i)
        if (!other.HasColumn(m_columns.GetAt(i)))
            return false;
    for (int32_t i = 0; i < other.m_columns.GetCount(); ++i)
        if (!HasColumn(other.m_columns.GetAt(i)))
            return false;
    return true;
}

int32_t ScopeFields::AddColumn(int32_t column) {
    return HasColumn(column) ? 0 : m_columns.Add(column);
}

int32_t ScopeFields::Compare(const ZTObject &other) const {
    // The class id decides first, since the cast below holds only for another ScopeFields.
    const int32_t classDifference = kClassId - other.GetClassId();
    if (classDifference != 0)
        return classDifference;
    const auto &that = static_cast<const ScopeFields &>(other);
    if (Equals(that))
        return 0;
    if (m_scope != that.m_scope)
        return m_scope - that.m_scope;
    // The shorter list sorts first; at equal length the first differing column decides, so columns
    // 2, 5 against 2, 7 give -2.
    if (m_columns.GetCount() != that.m_columns.GetCount())
        return m_columns.GetCount() - that.m_columns.GetCount();
    for (int32_t i = 0; i < m_columns.GetCount(); ++i)
        if (m_columns.GetAt(i) != that.m_columns.GetAt(i))
            return m_columns.GetAt(i) - that.m_columns.GetAt(i);
    return 0;
}
