// The proxy of the variant-file manager (4907); detached, nothing is loaded and 0 returned.
#pragma once

#include "managers/impl/IDvfMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientDvfMgr : public ProxyBase<IDvfMgr, ClientDvfMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t LoadByKey(const dvfKeyObj &key, dvfData &row, int32_t refresh) override {
        return Impl() ? Impl()->LoadByKey(key, row, refresh) : 0;
    }
};
