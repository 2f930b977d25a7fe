// The thumbnail manager: the pictures of table thn as thumbnail objects in two object stores of
// the object model (the registry flag chooses: 0 the read-only store, any other value the
// editing store), loaded on first use one by one or a list at a time, with the default picture
// for objects without one. New pictures are only recorded in the objects; the object-saving
// managers write them.
#pragma once

#include "managers/impl/IThumbnailMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ThumbnailMgrImpl : public MgrImplFactoryOnly<IThumbnailMgr, ThumbnailMgrImpl> {
public:
    static constexpr int32_t kReadOnlyStore = 4656;
    static constexpr int32_t kEditingStore = 4657;

    // context: the object-model factory (or the registry), not owned.
    using MgrImplFactoryOnly::MgrImplFactoryOnly;

    int32_t GetThumbnail(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap, ZTBinary &blob,
                         int32_t useDefault) override;
    int32_t GetThumbnailBlob(const thnKeyObj &key, int32_t registry, ZTBinary &blob, int32_t useDefault) override;
    int32_t GetThumbnailBitmap(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap,
                               int32_t useDefault) override;
    int32_t SetThumbnail(const thnKeyObj &key, int32_t registry, const ZTBitMapRef &picture, int32_t exists) override;
    int32_t SetSecondRegistryThumbnail(const thnKeyObj &key, const ZTBitMapRef &picture, int32_t exists) override;
    void SetDefaultThumbnail(const ZTBitMapRef &picture) override;
    void GetDefaultThumbnail(ZTBitMapRef &picture) override;
    // A key without a row is 0xE0033 and registers nothing.
    int32_t LoadThumbnail(const thnKeyObj &key, int32_t registry, LThumbnail **out) override;
    int32_t LoadThumbnails(const ZTObjArr &keys, int32_t registry) override;

    static int32_t StoreOf(int32_t registry) { return registry == 0 ? kReadOnlyStore : kEditingStore; }

private:
    // The registered thumbnail of the key, loaded when the store does not hold it yet.
    int32_t Registered(const thnKeyObj &key, int32_t registry, LThumbnail *&thumbnail);
};
