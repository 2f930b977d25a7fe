// The proxy of the thumbnail manager (4845); detached, every operation gives 0 or does
// nothing.
#pragma once

#include "managers/impl/IThumbnailMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

// Callers use the proxy through the same methods as the manager itself. The constructors are those
// of ProxyBase, and no state is added here.
class ThumbnailMgr : public ProxyBase<IThumbnailMgr, ThumbnailMgr> {
public:
    using ProxyBase::ProxyBase;

    // Each method is marked override, so a signature that no longer matches the interface fails to
    // compile instead of silently hiding the inherited one.
    int32_t GetThumbnail(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap, ZTBinary &blob,
                         int32_t useDefault) override;
    int32_t GetThumbnailBlob(const thnKeyObj &key, int32_t registry, ZTBinary &blob, int32_t useDefault) override;
    int32_t GetThumbnailBitmap(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap,
                               int32_t useDefault) override;
    // Unlike SetSecondRegistryThumbnail, which takes no registry argument, this one lets the
    // caller name the registry.
    int32_t SetThumbnail(const thnKeyObj &key, int32_t registry, const ZTBitMapRef &picture, int32_t exists) override;
    int32_t SetSecondRegistryThumbnail(const thnKeyObj &key, const ZTBitMapRef &picture, int32_t exists) override;
    void SetDefaultThumbnail(const ZTBitMapRef &picture) override;
    void GetDefaultThumbnail(ZTBitMapRef &picture) override;
    int32_t LoadThumbnail(const thnKeyObj &key, int32_t registry, LThumbnail **out) override;
    int32_t LoadThumbnails(const ZTObjArr &keys, int32_t registry) override;
};
