// The proxy of the cluster manager (4890); detached, the key lists stay untouched and give 0.
#pragma once

#include "managers/impl/ICluMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientCluMgr : public ProxyBase<ICluMgr, ClientCluMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t KeysOfAllTypes(ZTObjArr &keys) override { return Impl() ? Impl()->KeysOfAllTypes(keys) : 0; }
    int32_t KeysForUser(const bnuKeyObj &user, ZTObjArr &keys) override {
        return Impl() ? Impl()->KeysForUser(user, keys) : 0;
    }
    int32_t CountByKty(const ktyKeyObj &kty) override { return Impl() ? Impl()->CountByKty(kty) : 0; }
};
