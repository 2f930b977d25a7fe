#include "managers/values/ObjArrObject.h"

KeyedListObject::KeyedListObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 *key)
    : m_context(context), m_classId(classId) {
    if (key)
        m_key = static_cast<ZTDataSet2 *>(key->Clone());
}

KeyedListObject::~KeyedListObject() {
    delete m_key;
}

void KeyedListObject::AssignKey(const KeyedListObject &other) {
    m_context = other.m_context;
    m_classId = other.m_classId;
    delete m_key;
    m_key = other.m_key ? static_cast<ZTDataSet2 *>(other.m_key->Clone()) : nullptr;
}

ObjArrObject::ObjArrObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 &key)
    : KeyedListObject(context, classId, &key) {}

ObjArrObject::ObjArrObject(const ObjArrObject &other) : KeyedListObject(other.m_context, other.m_classId, nullptr) {
    Assign(other);
}

void ObjArrObject::Assign(const ObjArrObject &other) {
    if (&other == this)
        return;
    AssignKey(other);
    m_objects.CopyFrom(other.m_objects);
}

int32_t ObjArrObject::CopyObjectsTo(ZTObjArr &list) const {
    return list.CopyFrom(m_objects);
}

int32_t ObjArrObject::SetObjects(const ZTObjArr &list) {
    return m_objects.CopyFrom(list);
}

LBObjArrObject::LBObjArrObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 &key)
    : KeyedListObject(context, classId, &key) {}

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
