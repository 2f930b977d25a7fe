/*
 * Keeps the rows in four parallel arrays that share one index. AddEntry is the only way to add a
 * row; the other methods check the index against the count, so setters ignore a bad one and
 * getters return a neutral value.
 */
#include "host/ui/actions/CActionStateList.h"

#include "base/core/object/ZTErrors.h"

#include <new>

CActionStateList::CActionStateList(int32_t capacity) {
    if (capacity <= 0)
        return;
    m_actions.reset(new (std::nothrow) ActionID[capacity]());
    m_states.reset(new (std::nothrow) int16_t[capacity]());
    m_names.reset(new (std::nothrow) PMString[capacity]);
    m_sources.reset(new (std::nothrow) int32_t[capacity]());
    // The capacity is set only when all four arrays exist. If one allocation fails it stays 0, and
    // AddEntry then refuses before touching a null array.
    if (m_actions && m_states && m_names && m_sources)
        m_capacity = capacity;
}

CActionStateList::~CActionStateList() = default;

ActionID CActionStateList::GetActionAt(int32_t index) const {
    return Valid(index) ? m_actions[index] : kInvalidActionID;
}

void CActionStateList::SetStateAt(int32_t index, int16_t state) {
    if (Valid(index))
        m_states[index] = state;
}

int16_t CActionStateList::GetStateAt(int32_t index) const {
    return Valid(index) ? m_states[index] : kDisabled_Unselected;
}

void CActionStateList::SetNameAt(int32_t index, const PMString &name) {
    if (Valid(index))
        m_names[index] = name;
}

PMString CActionStateList::GetNameAt(int32_t index) const {
    return Valid(index) ? m_names[index] : PMString();
}

int32_t CActionStateList::AddEntry(ActionID action, int16_t state, const PMString &name, int32_t sourceIndex) {
    // With capacity 2, the third call stops here and leaves both rows unchanged.
    if (m_count >= m_capacity)
        return ZTErr::ARR_OVERFL;
    m_actions[m_count] = action;
    m_states[m_count] = state;
    m_names[m_count] = name;
    m_sources[m_count] = sourceIndex;
    ++m_count;
    return 0;
}

int32_t CActionStateList::GetSourceIndexAt(int32_t index) const {
    return Valid(index) ? m_sources[index] : -1;
}
