/*
 * Hands each call with unchanged arguments to the implementation that Impl() gives. Without one,
 * the int methods return 0 and leave their output arguments as they were, so a 0 alone does not
 * show that a picture or blob was delivered.
 */
#include "managers/objects/ThumbnailMgr.h"

int32_t ThumbnailMgr::GetThumbnail(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap, ZTBinary &blob,
                                   int32_t useDefault) {
    return Impl() ? Impl()->GetThumbnail(key, registry, bitmap, blob, useDefault) : 0;
}

int32_t ThumbnailMgr::GetThumbnailBlob(const thnKeyObj &key, int32_t registry, ZTBinary &blob, int32_t useDefault) {
    return Impl() ? Impl()->GetThumbnailBlob(key, registry, blob, useDefault) : 0;
}

int32_t ThumbnailMgr::GetThumbnailBitmap(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap,
                                         int32_t useDefault) {
    return Impl() ? Impl()->GetThumbnailBitmap(key, registry, bitmap, useDefault) : 0;
}

int32_t ThumbnailMgr::SetThumbnail(const thnKeyObj &key, int32_t registry, const ZTBitMapRef &picture, int32_t exists) {
    return Impl() ? Impl()->SetThumbnail(key, registry, picture, exists) : 0;
}

int32_t ThumbnailMgr::SetSecondRegistryThumbnail(const thnKeyObj &key, const ZTBitMapRef &picture, int32_t exists) {
    return Impl() ? Impl()->SetSecondRegistryThumbnail(key, picture, exists) : 0;
}

// Without an implementation the picture is dropped, not kept for later.
void ThumbnailMgr::SetDefaultThumbnail(const ZTBitMapRef &picture) {
    if (Impl())
        Impl()->SetDefaultThumbnail(picture);
}

// Detached, picture keeps its former content, so a caller that must notice this passes in an empty
// one.
void ThumbnailMgr::GetDefaultThumbnail(ZTBitMapRef &picture) {
    if (Impl())
        Impl()->GetDefaultThumbnail(picture);
}

// Detached, *out is not written; the caller has to set it to null beforehand to be able to test
// it.
int32_t ThumbnailMgr::LoadThumbnail(const thnKeyObj &key, int32_t registry, LThumbnail **out) {
    return Impl() ? Impl()->LoadThumbnail(key, registry, out) : 0;
}

int32_t ThumbnailMgr::LoadThumbnails(const ZTObjArr &keys, int32_t registry) {
    return Impl() ? Impl()->LoadThumbnails(keys, registry) : 0;
}
