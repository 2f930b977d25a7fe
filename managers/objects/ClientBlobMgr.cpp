#include "managers/objects/ClientBlobMgr.h"

int32_t ClientBlobMgr::SelectBlobs(const ZTSelector2 &selector, int32_t edit, ZTObjArr &keys, int32_t sort) {
    return Impl() ? Impl()->SelectBlobs(selector, edit, keys, sort) : 0;
}

int32_t ClientBlobMgr::ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) {
    return Impl() ? Impl()->ReadBlobObject(key, edit, target) : 0;
}

int32_t ClientBlobMgr::ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) {
    return Impl() ? Impl()->ReadBlobBytes(key, edit, target) : 0;
}

LBlob *ClientBlobMgr::GetBlobObject(const bloKeyObj &key, int32_t edit) {
    return Impl() ? Impl()->GetBlobObject(key, edit) : nullptr;
}

int32_t ClientBlobMgr::WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t exists) {
    return Impl() ? Impl()->WriteBlob(key, bytes, exists) : 0;
}

int32_t ClientBlobMgr::GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) {
    return Impl() ? Impl()->GetBlob(key, edit, out) : 0;
}

int32_t ClientBlobMgr::WriteObject(ZTBlob &object, ZTBinary &target) {
    return Impl() ? Impl()->WriteObject(object, target) : 0;
}
