// The proxy of the central configuration store; detached, GetSection gives a null
// configuration and 0.
#pragma once

#include "managers/impl/ICentralConfigMgr.h"
#include "managers/proxies/ProxyFrame.h"

class ClientCentralConfigMgr : public ProxyBase<ICentralConfigMgr, ClientCentralConfigMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t GetConfigNames(ZTWStrArr &out) override { return Impl() ? Impl()->GetConfigNames(out) : 0; }
    int32_t GetSection(const char *name, ZTWConfig *&out, int32_t cluster) override {
        out = nullptr;
        return Impl() ? Impl()->GetSection(name, out, cluster) : 0;
    }
    int32_t GetSection(const ZTWString &name, ZTWConfig *&out, int32_t cluster) override {
        out = nullptr;
        return Impl() ? Impl()->GetSection(name, out, cluster) : 0;
    }
    void Clear() override {
        if (Impl())
            Impl()->Clear();
    }
    void SetCluster(int32_t cluster) override {
        if (Impl())
            Impl()->SetCluster(cluster);
    }
    int32_t SaveToRows(ZTObjArr &out) override { return Impl() ? Impl()->SaveToRows(out) : 0; }
    int32_t LoadFromRows(const ZTObjArr &rows) override { return Impl() ? Impl()->LoadFromRows(rows) : 0; }
};
