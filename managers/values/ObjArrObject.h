// Generic holders of a list under a key of any table, for object stores whose entries are
// lists: objects (ObjArrObject) or named entries (LBObjArrObject, for instance the per-user
// document and catalogue lists of store 4738). The class id is given by the creator.
#pragma once

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/values/KeyedListObject.h"
#include "managers/values/ValueObject.h"

#include <cstddef>
#include <cstdint>

class ObjArrObject : public KeyedListObject {
public:
    ObjArrObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 &key);
    ObjArrObject(const ObjArrObject &other);

    // Context, class id, key and clones of the objects; the copy's own failure is not reported.
    void Assign(const ObjArrObject &other);
    ZTObject *Clone() const override { return new ObjArrObject(*this); }

    // The held list itself, to read and change in place.
    ZTObjArr *GetObjects() { return &m_objects; }
    // The given list's contents become clones of the held objects; 0x70019 when a clone fails.
    int32_t CopyObjectsTo(ZTObjArr &list) const;
    // The held objects become clones of the given list's.
    int32_t SetObjects(const ZTObjArr &list);

private:
    ZTObjArr m_objects;
};
