// The proxy of the blob manager (4770); detached, every operation gives 0 or null.
#pragma once

#include "managers/impl/IBlobMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientBlobMgr : public ProxyBase<IBlobMgr, ClientBlobMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t SelectBlobs(const ZTSelector2 &selector, int32_t edit, ZTObjArr &keys, int32_t sort) override;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) override;
    int32_t ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) override;
    LBlob *GetBlobObject(const bloKeyObj &key, int32_t edit) override;
    int32_t WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t exists) override;
    int32_t GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) override;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override;
};
