#include "managers/values/ObjArrObject.h"

#include "managers/values/KeyedListObject.h"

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
