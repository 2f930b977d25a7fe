// The keyed object store of the data model: the manager registry, the object-model registry and
// every object manager are such stores.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTObjArr;
class ZTSelector2;

class IObjectMgr : public ZTUnknown {
public:
    // The object stored under an equal key, or null; no reference is added.
    virtual ZTObject *Find(const ZTObject &key) = 0;
    virtual bool AnyMatches(const ZTSelector2 &selector) = 0;
    // Copies of the keys of the accepted objects; ordered by the selector when sort is set.
    virtual int32_t Select(const ZTSelector2 &selector, ZTObjArr &out, int32_t sort) = 0;
    // 0x70020 for a present key; the store owns the object after success only.
    virtual int32_t Add(const ZTObject &key, ZTObject *object) = 0;
    virtual void Remove(const ZTObject &key) = 0;
    virtual void RemoveMany(const ZTObjArr &keys) = 0;
    virtual void RemoveAll() = 0;
    virtual int32_t GetCount() = 0;
    virtual ZTWString GetName() = 0;
};
