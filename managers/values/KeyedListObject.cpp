/*
 * Manages the lifetime of the cloned key behind keyed list objects.
 */
#include "managers/values/KeyedListObject.h"

KeyedListObject::KeyedListObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 *key)
    : m_context(context), m_classId(classId) {
    if (key)
        m_key = static_cast<ZTDataSet2 *>(key->Clone());
}

KeyedListObject::~KeyedListObject() {
    delete m_key;
}

// The other must be a different object, because the own key is deleted before the other's is
// cloned.
void KeyedListObject::AssignKey(const KeyedListObject &other) {
    m_context = other.m_context;
    m_classId = other.m_classId;
    delete m_key;
    m_key = other.m_key ? static_cast<ZTDataSet2 *>(other.m_key->Clone()) : nullptr;
}
