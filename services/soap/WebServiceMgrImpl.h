// The directory of the server's web services (service number to address, from the
// configuration server's service list or a services base address), the session of the
// logged-in user with those services, and the download of the database configuration.
#pragma once

#include "base/core/container/LBArray.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/IWebServiceMgr.h"

#include <cstdint>

class ZTDatabaseConfig;

// What the directory and the session take from the database login and the central
// configuration; the application fills it in at login.
class IWebServiceLoginData {
public:
    virtual ~IWebServiceLoginData() = default;
    virtual ZTWString GetUserName() = 0;
    virtual ZTWString GetPassword() = 0;
    virtual ZTWString GetConfigName() = 0;
    // The services address of the database login, empty when none.
    virtual ZTString GetServicesURL() = 0;
    // "VESK" / "ServicesRegistry" / "ServicesURL"; false when the section cannot be opened.
    virtual bool GetCentralServicesURL(ZTString &out) = 0;
};

// The parts of a configuration server's address.
struct ZTConfigServerAddress {
    int32_t https = 0;
    ZTString host;
    uint16_t port = 0;
    ZTString servletPath;
    int32_t hasPath = 0; // the address named the path
};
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

class ZTDatabaseConfigHelper {
public:
    ZTDatabaseConfigHelper(const ZTString &address, int32_t useSystemProxy)
        : m_address(address), m_useSystemProxy(useSystemProxy) {}
    // Downloads "vesk-db-config.xml" into the user's folder and reads the configurations.
    int32_t Load(ZTDatabaseConfig &list);

private:
    ZTString m_address;
    int32_t m_useSystemProxy;
};
