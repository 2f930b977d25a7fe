// The web-service directory and session as managers of the registry: their manager slots, their
// registration at login, and callers that reach them only through the proxies.
#include "base/core/misc/PwCrypt.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace web_service_registry_test {

const char *const kNs = "http://services.vesk.test/xsd";

using testsupport::S;

using servicestest::Scrambled;

class LoginData : public IWebServiceLoginData {
public:
    ZTWString GetUserName() override { return ZTWString(u"editor"); }
    ZTWString GetPassword() override { return ZTWString(u"pw-1"); }
    ZTWString GetConfigName() override { return ZTWString(u"main"); }
    ZTString GetServicesURL() override { return ZTString(); }
    bool GetCentralServicesURL(ZTString &out) override {
        out = ZTString();
        return false;
    }
};

// A procedure that, like every procedure of the system, reaches the directory and the session
// only through their proxies on its context.
class StillAliveByProxy : public IWebServiceProcedure {
public:
    explicit StillAliveByProxy(ZTUnknown *context) : m_context(context) {}
    int32_t Run() override {
        ++runs;
        const ZTString address = WebServiceMgr(m_context).GetServiceURL(3);
        if (address.GetLength() == 0)
            return WsErr::CONNECTION_CONFIG;
        const int32_t sid = ClientWebServiceConnectMgr(m_context).GetSessionId();
        if (sid == 0)
            return WsErr::NOT_LOGGED_IN;
        ZTSoapClient client(address, WebServiceMgrImpl::GetServiceNamespace(ZTString("ConnectionService")), 1, 15);
        int32_t rc = client.AddInt("sid", sid);
        return rc ? rc : TranslateWebServiceFault(client.Call("stillAlive"), client);
    }
    int runs = 0;

private:
    ZTUnknown *m_context;
};

class WebServiceRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
        psys::SetSettingOverride("WS_NAMESPACE", kNs);
        std::filesystem::create_directories(folder.Local("store"));
        ASSERT_TRUE(server.Start(folder.Path(),
                                 {"--store", folder.Local("store"), "--soap-ns", kNs, "--soap-login",
                                  Scrambled("editor") + ":" + Scrambled("pw-1"), "--config-user", "editor:pw-1",
                                  "--ws-entry", "22=http://workflow.test/wf"},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        configServer = "http://127.0.0.1:" + std::to_string(server.port);
    }
    void TearDown() override {
        for (const char *name : {"CIPHER_KEY", "SOAP_PLAIN_CREDENTIALS", "WS_NAMESPACE"})
            psys::ClearSettingOverride(name);
    }

    testsupport::TempFolder folder{"vesk-wsreg"};
    servicestest::StandinServer server;
    std::string configServer;
    LoginData login;
};

TEST_F(WebServiceRegistry, ManagersAnswerTheirSlotsAndCloneEmpty) {
    WebServiceMgrImpl directory(&login);
    WebServiceConnectMgrImpl session(&login, &directory);
    for (ZTUnknown *manager : {static_cast<ZTUnknown *>(&directory), static_cast<ZTUnknown *>(&session)}) {
        const int32_t id = manager == &directory ? 4852 : 4853;
        EXPECT_EQ(manager->GetClassId(), id);
        EXPECT_EQ(manager->HashValue(), id);
        EXPECT_EQ(manager->Hash(), id);
        // Alone, a manager answers its own interface with a reference and nothing else.
        EXPECT_EQ(manager->QueryInterface(id), manager);
        EXPECT_EQ(manager->GetCount(), 1);
        EXPECT_EQ(manager->Release(), 1);
        EXPECT_EQ(manager->QueryInterface(id == 4852 ? 4853 : 4852), nullptr);
        EXPECT_EQ(manager->GetCount(), 0);
    }

    directory.SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(S(directory.GetServiceURL(22)), "http://workflow.test/wf");
    ASSERT_EQ(session.SetLocale(2), 0);
    ASSERT_GT(session.GetSessionId(), 0);

    // Clones start without configuration server, addresses or session, on the same login.
    std::unique_ptr<ZTObject> directoryCopy(directory.Clone());
    auto *emptyDirectory = dynamic_cast<WebServiceMgrImpl *>(directoryCopy.get());
    ASSERT_NE(emptyDirectory, nullptr);
    EXPECT_EQ(S(emptyDirectory->GetServiceURL(22)), "");
    emptyDirectory->SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(S(emptyDirectory->GetServiceURL(22)), "http://workflow.test/wf");

    std::unique_ptr<ZTObject> sessionCopy(session.Clone());
    auto *freshSession = dynamic_cast<WebServiceConnectMgrImpl *>(sessionCopy.get());
    ASSERT_NE(freshSession, nullptr);
    EXPECT_EQ(freshSession->GetSessionId(), 0);
    server.Control("soap clear");
    // Its first login sends the default locale, not the original's German.
    ASSERT_EQ(freshSession->Login(), 0);
    EXPECT_EQ(freshSession->SetLocale(3), 0);
    const std::string calls = server.Control("soap calls");
    EXPECT_NE(calls.find("locale=EN"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("locale=DE"), std::string::npos) << calls;
    EXPECT_NE(freshSession->GetSessionId(), session.GetSessionId());
}

TEST_F(WebServiceRegistry, RegisteredManagersServeTheProxies) {
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
    ASSERT_EQ(RegisterWebServiceManagers(factory, &login), 0);
    // Once is all: a second registration keeps the first managers.
    EXPECT_EQ(RegisterWebServiceManagers(factory, &login), 0x70020);

    {
        WebServiceMgr directory(&factory);
        ClientWebServiceConnectMgr session(&factory);
        ASSERT_TRUE(directory.IsAttached());
        ASSERT_TRUE(session.IsAttached());
        EXPECT_EQ(session.GetClassId(), 4853);
        directory.SetConfigServerURL(ZTString(configServer.c_str()));
        EXPECT_EQ(session.GetSessionId(), 0);

        // The first locale logs in; a procedure then finds the session through its own proxies.
        ASSERT_EQ(session.SetLocale(3), 0);
        const int32_t sid = session.GetSessionId();
        EXPECT_GT(sid, 0);
        StillAliveByProxy alive(&factory);
        EXPECT_EQ(session.Execute(alive), 0);
        EXPECT_EQ(alive.runs, 1);

        // A lost session is found again through the registry's one session manager.
        server.Control("soap expire");
        alive.runs = 0;
        EXPECT_EQ(session.Execute(alive), 0);
        EXPECT_EQ(alive.runs, 2);
        EXPECT_NE(ClientWebServiceConnectMgr(&factory).GetSessionId(), sid);

        // A registered manager answers the other interfaces from the registry.
        ZTUnknown *viaSession = session.QueryInterface(4852);
        ASSERT_NE(viaSession, nullptr);
        EXPECT_EQ(S(static_cast<IWebServiceMgr *>(viaSession)->GetServiceURL(22)), "http://workflow.test/wf");
        viaSession->Release();

        EXPECT_EQ(session.Logout(), 0);
        EXPECT_EQ(session.GetSessionId(), 0);
    }
    // The spell check's result entry is registered over the model (here the registry itself),
    // which answers the other ids.
    ZTUnknown *results = factory.GetManager(4860);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetClassId(), 4860);
    ZTUnknown *sessionManager = factory.GetManager(4853);
    ZTUnknown *throughResults = results->QueryInterface(4853);
    EXPECT_EQ(throughResults, sessionManager);
    if (throughResults)
        throughResults->Release();
    if (sessionManager)
        sessionManager->Release();
    results->Release();

    // Every proxy gave its reference back.
    ZTUnknown *manager = factory.GetManager(4853);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetCount(), 1);
    manager->Release();
}

TEST_F(WebServiceRegistry, DetachedProxiesReportNoSession) {
    ClientWebServiceConnectMgr session(nullptr);
    WebServiceMgr directory(nullptr);
    EXPECT_FALSE(session.IsAttached());
    StillAliveByProxy alive(nullptr);
    EXPECT_EQ(session.Execute(alive), WsErr::NOT_LOGGED_IN);
    EXPECT_EQ(alive.runs, 0);
    EXPECT_EQ(session.GetSessionId(), 0);
    EXPECT_EQ(session.SetLocale(2), WsErr::NOT_LOGGED_IN);
    EXPECT_EQ(session.KeepAlive(), WsErr::NOT_LOGGED_IN);
    EXPECT_EQ(session.Login(), WsErr::NOT_LOGGED_IN);
    EXPECT_EQ(session.Logout(), 0);
    EXPECT_EQ(S(directory.GetServiceURL(3)), "");

    // A factory without the web-service managers leaves the proxies detached too.
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
    EXPECT_FALSE(ClientWebServiceConnectMgr(&factory).IsAttached());
    StillAliveByProxy unregistered(&factory);
    EXPECT_EQ(unregistered.Run(), WsErr::CONNECTION_CONFIG);
}

} // namespace web_service_registry_test
