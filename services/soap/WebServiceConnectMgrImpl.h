// The session of the logged-in user with the server's web services: login with the scrambled
// database login, the session id, the language, keep-alive and logout, and procedures run so
// that a lost session is re-established and the procedure repeated.
#pragma once

#include "managers/impl/IWebServiceConnectMgr.h"
#include "services/soap/WebServiceMgrImpl.h"

#include <cstdint>

class ZTSoapClient;
class WebServiceConnectMgrImpl;

namespace WsErr {
constexpr int32_t NOT_LOGGED_IN = 0xF0025;
constexpr int32_t CONNECTION_CONFIG = 0xF0028;
constexpr int32_t WEB_PREVIEW_CONFIG = 0xF002E;
constexpr int32_t WORKFLOW_CONFIG = 0xF0055;
} // namespace WsErr

// 0xF0025 for the server's invalid-session fault, every other result unchanged. The fault code's
// local name must be exactly "VWSError_1": "VWSError_10" or "VWSError_1005" are other faults.
int32_t TranslateWebServiceFault(int32_t result, const ZTSoapClient &client);

// The first steps of every procedure: the service's address and namespace, the session id, and
// a client with "sid" as its first parameter (a few operations need a session but are not sent
// its id). 0, or the code that ends the procedure.
int32_t PrepareProcedure(WebServiceMgrImpl &directory, WebServiceConnectMgrImpl &session, int32_t service,
                         int32_t configCode, ZTSoapClient *&client, bool sendSessionId = true);
// The same on the directory and session registered in the registry: configCode without a
// directory, 0xF0025 without a session once the address is known.
int32_t PrepareProcedure(ZTUnknown *registry, int32_t service, int32_t configCode, ZTSoapClient *&client,
                         bool sendSessionId = true);

class WebServiceConnectMgrImpl : public IWebServiceConnectMgr {
public:
    static constexpr int32_t INTERFACE_ID = kInterfaceId;

    WebServiceConnectMgrImpl(IWebServiceLoginData *context, WebServiceMgrImpl *directory)
        : m_context(context), m_directory(directory) {}
    ~WebServiceConnectMgrImpl() override = default;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    // A new manager on the same login and directory, with no session and locale 3.
    ZTObject *Clone() const override;
    // Registered, other interfaces come from the registry; alone, only this one answers.
    ZTUnknown *QueryInterface(int32_t id) override;
    // The registry the manager answers other interfaces from (not owned).
    void SetFactory(ZTUnknown *factory) { m_factory = factory; }

    int32_t SetLocale(int32_t language) override;
    int32_t Execute(IWebServiceProcedure &procedure) override;
    int32_t GetSessionId() override { return m_sessionId; }
    int32_t Login() override;
    int32_t Logout() override;
    int32_t KeepAlive() override;

    WebServiceMgrImpl *GetDirectory() const { return m_directory; }

private:
    int32_t LoginAndSetLocale();
    int32_t RunSetLocale(int32_t language);
    ZTSoapClient *NewConnectionClient(int32_t &rc);

    IWebServiceLoginData *m_context;
    WebServiceMgrImpl *m_directory;
    ZTUnknown *m_factory = nullptr;
    int32_t m_sessionId = 0;
    int32_t m_locale = 3;
    // A login in progress sends its locale without re-login, so the two never call each other.
    int32_t m_inLogin = 0;
};
