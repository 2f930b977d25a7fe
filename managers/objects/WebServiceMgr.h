// The proxy of the web-service directory; detached, it knows no address.
#pragma once

#include "managers/impl/IWebServiceMgr.h"
#include "managers/objects/ProxyFrame.h"

class WebServiceMgr : public ProxyBase<IWebServiceMgr, WebServiceMgr> {
public:
    using ProxyBase::ProxyBase;

    void SetConfigServerURL(const ZTString &address) override {
        if (Impl())
            Impl()->SetConfigServerURL(address);
    }
    ZTString GetServiceURL(int32_t service) override { return Impl() ? Impl()->GetServiceURL(service) : ZTString(); }
};
