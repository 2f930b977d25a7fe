#include "managers/objects/GenericProperty.h"

#include "managers/objects/BusinessObject.h"

GenericProperty::GenericProperty(ZTUnknown *context, const pflData &row, int32_t isNew)
    : m_context(context), m_state(isNew ? ZTEditState::New : ZTEditState::Unchanged) {
    m_row = row;
}

ZTObject *GenericProperty::Clone() const {
    auto *copy = new GenericProperty(m_context, m_row, 0);
    if (copy)
        copy->m_state.SetState(m_state.GetState());
    return copy;
}

ZTUnknown *GenericProperty::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

void GenericProperty::SetValue(const ZTWString &value) {
    if (m_row.pflfldc == value)
        return;
    m_row.pflfldc = value;
    m_state.Modified();
}
