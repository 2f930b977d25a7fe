// The directory of the server's web services (service number to address, from the
// configuration server's service list or a services base address), the session of the
// logged-in user with those services, and the download of the database configuration.
#pragma once

#include "base/core/container/LBArray.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/IWebServiceMgr.h"
#include "services/soap/IWebServiceLoginData.h"
#include "services/soap/ZTConfigServerAddress.h"

#include <cstdint>

class ZTDatabaseConfig;

void ZTSplitConfigServerAddress(const ZTString &address, ZTConfigServerAddress &out);

class WebServiceMgrImpl : public IWebServiceMgr {
public:
    static constexpr int32_t INTERFACE_ID = kInterfaceId;

    explicit WebServiceMgrImpl(IWebServiceLoginData *context) : m_context(context) {}
    ~WebServiceMgrImpl() override = default;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    // A new manager on the same login, with no configuration server and no addresses.
    ZTObject *Clone() const override;
    // Registered, other interfaces come from the registry; alone, only this one answers.
    ZTUnknown *QueryInterface(int32_t id) override;
    // The registry the manager answers other interfaces from (not owned).
    void SetFactory(ZTUnknown *factory) { m_factory = factory; }

    void SetConfigServerURL(const ZTString &address) override { m_configServer = address; }
    ZTString GetServiceURL(int32_t service) override;
    virtual ZTString GetServiceName(int32_t service) const;
    // The service list from the configuration server; its result is dropped by GetServiceURL.
    int32_t LoadServiceList();
    // The namespace URI of a service: setting WS_NAMESPACE_<name>, else WS_NAMESPACE.
    static ZTString GetServiceNamespace(const ZTString &serviceName);

private:
    IWebServiceLoginData *m_context;
    ZTUnknown *m_factory = nullptr;
    ZTString m_configServer;
    LBArray m_services;
};
