#include "services/soap/WebServiceConnectMgrImpl.h"

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/impl/IWebServiceMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t kConnectionService = 3;

// Sets the locale through the procedure contract.
class SetLocaleProcedure : public IWebServiceProcedure {
public:
    SetLocaleProcedure(WebServiceConnectMgrImpl &session, int32_t language)
        : m_session(session), m_language(language) {}
    int32_t Run() override {
        ZTSoapClient *raw = nullptr;
        int32_t rc =
            PrepareProcedure(*m_session.GetDirectory(), m_session, kConnectionService, WsErr::CONNECTION_CONFIG, raw);
        std::unique_ptr<ZTSoapClient> client(raw);
        if (rc)
            return rc;
        rc = client->AddString("locale", ZTString(m_language == 2 ? "DE" : "EN"));
        if (rc == 0)
            rc = TranslateWebServiceFault(client->Call("setUserLocale"), *client);
        return rc;
    }

private:
    WebServiceConnectMgrImpl &m_session;
    int32_t m_language;
};

} // namespace

int32_t TranslateWebServiceFault(int32_t result, const ZTSoapClient &client) {
    if (result != 0x700C9)
        return result;
    const ZTString code = client.GetFaultValue("faultcode");
    std::string text(code.GetText(), code.GetLength());
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos)
        text.erase(0, colon + 1);
    return text == "VWSError_1" ? WsErr::NOT_LOGGED_IN : result;
}

int32_t PrepareProcedure(WebServiceMgrImpl &directory, WebServiceConnectMgrImpl &session, int32_t service,
                         int32_t configCode, ZTSoapClient *&client, bool sendSessionId) {
    client = nullptr;
    const ZTString address = directory.GetServiceURL(service);
    if (address.GetLength() == 0)
        return configCode;
    const int32_t sid = session.GetSessionId();
    if (sid == 0)
        return WsErr::NOT_LOGGED_IN;
    client =
        new ZTSoapClient(address, WebServiceMgrImpl::GetServiceNamespace(directory.GetServiceName(service)), 1, 15);
    return sendSessionId ? client->AddInt("sid", sid) : 0;
}

int32_t PrepareProcedure(ZTUnknown *registry, int32_t service, int32_t configCode, ZTSoapClient *&client,
                         bool sendSessionId) {
    client = nullptr;
    MgrRef<IWebServiceMgr> directory(registry);
    MgrRef<IWebServiceConnectMgr> session(registry);
    auto *services = dynamic_cast<WebServiceMgrImpl *>(directory.operator->());
    if (!services)
        return configCode;
    auto *connection = dynamic_cast<WebServiceConnectMgrImpl *>(session.operator->());
    if (!connection)
        return services->GetServiceURL(service).GetLength() == 0 ? configCode : WsErr::NOT_LOGGED_IN;
    return PrepareProcedure(*services, *connection, service, configCode, client, sendSessionId);
}

ZTSoapClient *WebServiceConnectMgrImpl::NewConnectionClient(int32_t &rc) {
    rc = 0;
    const ZTString address = m_directory->GetServiceURL(kConnectionService);
    if (address.GetLength() == 0) {
        rc = WsErr::CONNECTION_CONFIG;
        return nullptr;
    }
    return new ZTSoapClient(address, WebServiceMgrImpl::GetServiceNamespace(ZTString("ConnectionService")), 1, 15);
}

int32_t WebServiceConnectMgrImpl::Login() {
    int32_t rc = 0;
    std::unique_ptr<ZTSoapClient> client(NewConnectionClient(rc));
    if (rc == 0 && !ZTSoapClient::MayCarryCredentials(ZTString(m_directory->GetServiceURL(kConnectionService))))
        rc = 0x700CA; // the scrambled login is no protection on an open line
    ZTString user, password;
    if (rc == 0) {
        PwCrypt scrambler(40);
        rc = scrambler.Encrypt(ZTWideToString(m_context->GetUserName(), ZTCodePageMerged), user);
        if (rc == 0)
            rc = scrambler.Encrypt(ZTWideToString(m_context->GetPassword(), ZTCodePageMerged), password);
    }
    int32_t sid = 0;
    if (rc == 0) {
        client->AddString("cryptedUserName", user);
        client->AddString("cryptedPassword", password);
        rc = client->CallInt("loginToServer", "loginToServerResponse", sid);
    }
    m_sessionId = rc == 0 ? sid : 0;
    return rc;
}

int32_t WebServiceConnectMgrImpl::Logout() {
    if (m_sessionId == 0)
        return 0;
    if (m_directory->GetServiceURL(kConnectionService).GetLength() == 0)
        return 0;
    int32_t rc = 0;
    std::unique_ptr<ZTSoapClient> client(NewConnectionClient(rc));
    if (rc)
        return rc;
    rc = client->AddInt("sid", m_sessionId);
    if (rc == 0) {
        rc = client->Call("logoutFromServer");
        m_sessionId = 0;
    }
    return rc;
}

int32_t WebServiceConnectMgrImpl::KeepAlive() {
    int32_t rc = 0;
    if (m_sessionId != 0) {
        std::unique_ptr<ZTSoapClient> client(NewConnectionClient(rc));
        if (rc == 0) {
            client->AddInt("sid", m_sessionId);
            if (client->Call("stillAlive") != 0) {
                m_sessionId = 0;
                rc = 0;
            }
        }
    }
    if (rc == 0 && m_sessionId == 0)
        rc = LoginAndSetLocale();
    if (rc != 0 && m_sessionId != 0)
        m_sessionId = 0;
    return rc;
}

int32_t WebServiceConnectMgrImpl::LoginAndSetLocale() {
    int32_t rc = Login();
    if (rc == 0) {
        ++m_inLogin;
        rc = RunSetLocale(m_locale);
        --m_inLogin;
    }
    return rc;
}

int32_t WebServiceConnectMgrImpl::RunSetLocale(int32_t language) {
    SetLocaleProcedure procedure(*this, language);
    // Inside a login the locale call is made once, without another login.
    if (m_inLogin)
        return procedure.Run();
    return Execute(procedure);
}

int32_t WebServiceConnectMgrImpl::SetLocale(int32_t language) {
    const int32_t rc = RunSetLocale(language);
    if (rc == 0)
        m_locale = language;
    return rc;
}

int32_t WebServiceConnectMgrImpl::Execute(IWebServiceProcedure &procedure) {
    int32_t relogins = 3;
    int32_t rc = m_sessionId == 0 ? LoginAndSetLocale() : 0;
    do {
        if (rc == WsErr::NOT_LOGGED_IN && relogins > 0) {
            if (ZTSoapClient::GetTraceFlags())
                if (SubErrHand *h = SubErrHand::GetInstance())
                    h->WriteLogA(ZTString("Reconnect web sevice session."));
            m_sessionId = 0;
            rc = LoginAndSetLocale();
            if (rc != 0 || m_sessionId == 0)
                rc = WsErr::NOT_LOGGED_IN;
            --relogins;
        }
        if (rc == 0)
            rc = procedure.Run();
    } while (rc == WsErr::NOT_LOGGED_IN && relogins > 0);
    return rc;
}

ZTObject *WebServiceConnectMgrImpl::Clone() const {
    auto *copy = new WebServiceConnectMgrImpl(m_context, m_directory);
    copy->m_factory = m_factory;
    return copy;
}

ZTUnknown *WebServiceConnectMgrImpl::QueryInterface(int32_t id) {
    if (m_factory)
        return m_factory->QueryInterface(id);
    if (id != kInterfaceId)
        return nullptr;
    AddRef();
    return this;
}
