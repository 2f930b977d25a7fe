/*
 * Joins the key handling of KeyedListObject with a list of entries held by value, so the entries
 * live and die with the object.
 */
#pragma once

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/values/KeyedListObject.h"

#include <cstdint>

class LBObjArrObject : public KeyedListObject {
public:
    LBObjArrObject(ZTUnknown *context, int32_t classId, const ZTDataSet2 &key);
    LBObjArrObject(const LBObjArrObject &other);

    void Assign(const LBObjArrObject &other);
    // Gives null when operator new does, since the constructor is then skipped.
    ZTObject *Clone() const override { return new LBObjArrObject(*this); }

    // The held entries themselves, to read and change in place.
    LBObjArr *GetObjects() { return &m_entries; }

private:
    LBObjArr m_entries;
};
