// The thumbnail manager's interface: the pictures of table thn, in two registries chosen by
// the registry flag, with a default picture for objects without one.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LThumbnail;
class ZTBinary;
class ZTBitMapRef;
class ZTObjArr;
class thnKeyObj;

class IThumbnailMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4845;

    virtual int32_t GetThumbnail(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap, ZTBinary &blob,
                                 int32_t useDefault) = 0;
    virtual int32_t GetThumbnailBlob(const thnKeyObj &key, int32_t registry, ZTBinary &blob, int32_t useDefault) = 0;
    virtual int32_t GetThumbnailBitmap(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap,
                                       int32_t useDefault) = 0;
    // exists: the row may already be stored.
    virtual int32_t SetThumbnail(const thnKeyObj &key, int32_t registry, const ZTBitMapRef &picture,
                                 int32_t exists) = 0;
    virtual int32_t SetSecondRegistryThumbnail(const thnKeyObj &key, const ZTBitMapRef &picture, int32_t exists) = 0;
    virtual void SetDefaultThumbnail(const ZTBitMapRef &picture) = 0;
    virtual void GetDefaultThumbnail(ZTBitMapRef &picture) = 0;
    virtual int32_t LoadThumbnail(const thnKeyObj &key, int32_t registry, LThumbnail **out) = 0;
    virtual int32_t LoadThumbnails(const ZTObjArr &keys, int32_t registry) = 0;
};
