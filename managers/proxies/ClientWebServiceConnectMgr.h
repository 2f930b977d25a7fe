// The proxy of the web-service session. Detached, there is no session id and every operation
// that needs the server reports that no one is logged in.
#pragma once

#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/proxies/ProxyFrame.h"

class ClientWebServiceConnectMgr : public ProxyBase<IWebServiceConnectMgr, ClientWebServiceConnectMgr> {
public:
    static constexpr int32_t kNotLoggedIn = 0xF0025;

    using ProxyBase::ProxyBase;

    int32_t SetLocale(int32_t language) override { return Impl() ? Impl()->SetLocale(language) : kNotLoggedIn; }
    int32_t Execute(IWebServiceProcedure &procedure) override {
        return Impl() ? Impl()->Execute(procedure) : kNotLoggedIn;
    }
    int32_t GetSessionId() override { return Impl() ? Impl()->GetSessionId() : 0; }
    int32_t Login() override { return Impl() ? Impl()->Login() : kNotLoggedIn; }
    int32_t Logout() override { return Impl() ? Impl()->Logout() : 0; }
    int32_t KeepAlive() override { return Impl() ? Impl()->KeepAlive() : kNotLoggedIn; }
};
