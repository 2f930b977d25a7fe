/*
 * Copies a keyed list object in two steps, first the base's key data, then the entries.
 */
#include "managers/values/LBObjArrObject.h"

#include "managers/values/KeyedListObject.h"

LBObjArrObject::LBObjArrObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 &key)
    : KeyedListObject(context, classId, &key) {}

// Passes no key to the base, since Assign clones it; a key given here would be cloned twice.
LBObjArrObject::LBObjArrObject(const LBObjArrObject &other)
    : KeyedListObject(other.m_context, other.m_classId, nullptr) {
    Assign(other);
}

void LBObjArrObject::Assign(const LBObjArrObject &other) {
    if (&other == this)
        return;
    AssignKey(other);
    m_entries.Assign(other.m_entries);
}
