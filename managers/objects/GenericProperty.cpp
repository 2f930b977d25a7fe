/*
 * Holds one property value as a pfl row beside an edit state that records what the owner still has
 * to save. Edits go through the setters so that row and state stay in step, and MarkStored closes
 * the cycle after a save.
 */
#include "managers/objects/GenericProperty.h"

#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientPflMgr.h"

GenericProperty::GenericProperty(ZTUnknown *context, const pflData &row, int32_t isNew) : m_context(context) {
    m_row = row;
    if (isNew)
        m_state.Created();
    else
        m_state.Loaded();
}

GenericProperty::GenericProperty(const GenericProperty &other) : ZTUnknown(other), m_context(other.m_context) {
    m_row = other.m_row;
    // The copy takes the current value but not the pending edit, so it does not count as changed.
    m_state.Loaded();
}

ZTUnknown *GenericProperty::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t GenericProperty::GetData(pflData &row, int32_t reload) {
    return ReloadRow<ClientPflMgr>(m_context, GetKey(), m_row, row, reload);
}

pflKeyObj GenericProperty::GetKey() const {
    return pflKeyObj(m_row.pflobjkeyi, m_row.pfltyps, m_row.pflvarkeyi, m_row.pflosckeyi, m_row.pflptykeyi);
}

void GenericProperty::SetValue(const ZTWString &value) {
    // An equal value returns early, so setting it again does not mark the property modified.
    if (m_row.pflfldc == value)
        return;
    m_row.pflfldc = value;
    m_state.Modified();
}

void GenericProperty::SetDeleted(int32_t flag) {
    if (flag)
        m_state.Deleted();
    else
        m_state.Undeleted();
}

void GenericProperty::SetChangeDate(const ZTDatum &date) {
    if (!date.IsNull())
        m_row.pfldlad = date;
}

void GenericProperty::MarkStored(const ZTDatum &date) {
    SetChangeDate(date);
    m_state.Saved();
}

int32_t AddPropertyValue(ZTHashTable &properties, ZTUnknown *context, const pflData &row, bool belongsToOwner,
                         int32_t isNew) {
    // A held property takes the value even when belongsToOwner is false, and isNew then has no
    // effect.
    if (auto *present = static_cast<GenericProperty *>(properties.Find(row.pflptykeyi))) {
        present->SetValue(row.pflfldc);
        return 0;
    }
    return belongsToOwner ? InsertOwned(properties, new GenericProperty(context, row, isNew)) : 0;
}
