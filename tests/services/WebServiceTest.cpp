// The web-service directory with the stand-in's configuration server, and the session: login,
// locale, keep-alive, logout and procedures re-run after a lost session.
#include "base/core/misc/PwCrypt.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace web_service_test {

const char *const kNs = "http://services.vesk.test/xsd";

using testsupport::S;

using servicestest::Scrambled;

// The database login and central configuration as the application would hand them over.
class LoginData : public IWebServiceLoginData {
public:
    ZTWString GetUserName() override { return ZTWString(user.c_str()); }
    ZTWString GetPassword() override { return ZTWString(password.c_str()); }
    ZTWString GetConfigName() override { return ZTWString(u"main"); }
    ZTString GetServicesURL() override { return ZTString(servicesUrl.c_str()); }
    bool GetCentralServicesURL(ZTString &out) override {
        out = ZTString(central.c_str());
        return centralOpens;
    }
    std::u16string user = u"editor";
    std::u16string password = u"pw-1";
    std::string servicesUrl;
    std::string central;
    bool centralOpens = true;
};

// A procedure on the connection service that needs a live session.
class StillAlive : public IWebServiceProcedure {
public:
    StillAlive(WebServiceConnectMgrImpl &session) : m_session(session) {}
    int32_t Run() override {
        ++runs;
        ZTSoapClient *raw = nullptr;
        int32_t rc = PrepareProcedure(*m_session.GetDirectory(), m_session, 3, WsErr::CONNECTION_CONFIG, raw);
        std::unique_ptr<ZTSoapClient> client(raw);
        return rc ? rc : TranslateWebServiceFault(client->Call(operation), *client);
    }
    const char *operation = "stillAlive";
    int runs = 0;

private:
    WebServiceConnectMgrImpl &m_session;
};

// A procedure whose every run meets a lost session.
class AlwaysLost : public IWebServiceProcedure {
public:
    int32_t Run() override {
        ++runs;
        return WsErr::NOT_LOGGED_IN;
    }
    int runs = 0;
};

class WebService : public ::testing::Test {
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
                                  "--config-user", "a&b:p&w=1+%", "--ws-entry", "22=http://workflow.test/wf"},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        configServer = "http://127.0.0.1:" + std::to_string(server.port);
        directory.SetConfigServerURL(ZTString(configServer.c_str()));
    }
    void TearDown() override {
        for (const char *name : {"CIPHER_KEY", "SOAP_PLAIN_CREDENTIALS", "WS_NAMESPACE"})
            psys::ClearSettingOverride(name);
        ZTSoapClient::SetTraceFlags(0);
    }
    std::string Calls() {
        const std::string calls = server.Control("soap calls");
        server.Control("soap clear");
        return calls;
    }

    testsupport::TempFolder folder{"vesk-ws"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    std::string configServer;
    LoginData login;
    WebServiceMgrImpl directory{&login};
    WebServiceConnectMgrImpl session{&login, &directory};
};

TEST_F(WebService, ConfigurationServerAddressesAreSplit) {
    const struct {
        const char *address;
        int32_t https;
        const char *host;
        uint16_t port;
        const char *path;
    } cases[] = {
        {"https://conf.test:8443/a/b/", 1, "conf.test", 8443, "/a/b"},
        {"http://conf.test", 0, "conf.test", 0, "/VeskConfigServer/VeskConfigServer"},
        {"http://conf.test:8080", 0, "conf.test", 8080, "/VeskConfigServer/VeskConfigServer"},
        {"http://conf.test:8080/", 0, "conf.test", 8080, "/VeskConfigServer/VeskConfigServer"},
    };
    for (const auto &c : cases) {
        ZTConfigServerAddress parts;
        ZTSplitConfigServerAddress(ZTString(c.address), parts);
        EXPECT_EQ(parts.https, c.https) << c.address;
        EXPECT_EQ(S(parts.host), c.host) << c.address;
        EXPECT_EQ(parts.port, c.port) << c.address;
        EXPECT_EQ(S(parts.servletPath), c.path) << c.address;
    }
}

TEST_F(WebService, DirectoryTakesTheListThenTheBaseAddresses) {
    EXPECT_EQ(S(directory.GetServiceURL(22)), "http://workflow.test/wf");
    EXPECT_EQ(S(directory.GetServiceURL(3)), configServer + "/VeskWebServices/services/ConnectionService");
    EXPECT_EQ(S(directory.GetServiceName(0)), "");
    EXPECT_EQ(S(directory.GetServiceName(35)), "");

    // A wrong password gets no list; the central base address stands in.
    LoginData other;
    other.password = u"wrong";
    other.central = "http://central.test/base";
    WebServiceMgrImpl fallback(&other);
    fallback.SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(S(fallback.GetServiceURL(19)), "http://central.test/base/WebPreviewService");

    // Nothing known anywhere: empty, and asked again next time.
    LoginData none;
    none.centralOpens = false;
    WebServiceMgrImpl empty(&none);
    EXPECT_EQ(directory.GetServiceURL(19).GetLength() > 0, true);
    EXPECT_EQ(empty.GetServiceURL(19).GetLength(), 0);
    none.centralOpens = true;
    none.central = "http://late.test";
    EXPECT_EQ(S(empty.GetServiceURL(19)), "http://late.test/WebPreviewService");

    // Without the loopback allowance the password does not go over plain http.
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    EXPECT_EQ(WebServiceMgrImpl(&login).LoadServiceList(), 0);
    WebServiceMgrImpl guarded(&login);
    guarded.SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(guarded.LoadServiceList(), 0x700CA);
}

TEST_F(WebService, TheListQueryCarriesLoginTextsAsValues) {
    // Texts with "&", "=", "+" and "%" arrive as they were typed.
    LoginData odd;
    odd.user = u"a&b";
    odd.password = u"p&w=1+%";
    WebServiceMgrImpl listed(&odd);
    listed.SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(S(listed.GetServiceURL(22)), "http://workflow.test/wf");

    // A wrong password cannot bring a right one along as a field of its own.
    LoginData steered;
    steered.password = u"wrong&password=pw-1";
    steered.central = "http://central.test/base";
    WebServiceMgrImpl refused(&steered);
    refused.SetConfigServerURL(ZTString(configServer.c_str()));
    EXPECT_EQ(S(refused.GetServiceURL(19)), "http://central.test/base/WebPreviewService");
    EXPECT_NE(S(refused.GetServiceURL(22)), "http://workflow.test/wf");
}

TEST_F(WebService, SessionLogsInSetsTheLocaleAndReRunsAfterALostSession) {
    StillAlive alive(session);
    ASSERT_EQ(session.Execute(alive), 0) << log.All();
    const int32_t first = session.GetSessionId();
    EXPECT_GT(first, 0);
    EXPECT_EQ(Calls(), "ConnectionService.loginToServer(cryptedUserName=" + Scrambled("editor") +
                           ",cryptedPassword=****)\n"
                           "ConnectionService.setUserLocale(sid=" +
                           std::to_string(first) +
                           ",locale=EN)\nConnectionService.stillAlive(sid=" + std::to_string(first) + ")\n");

    ASSERT_EQ(session.SetLocale(2), 0);
    EXPECT_EQ(Calls(), "ConnectionService.setUserLocale(sid=" + std::to_string(first) + ",locale=DE)\n");

    // The server forgets the session: one new login (with the remembered locale) and a second run.
    server.Control("soap expire");
    alive.runs = 0;
    ASSERT_EQ(session.Execute(alive), 0);
    EXPECT_EQ(alive.runs, 2);
    EXPECT_NE(session.GetSessionId(), first);
    EXPECT_NE(Calls().find("setUserLocale(sid=" + std::to_string(session.GetSessionId()) + ",locale=DE)"),
              std::string::npos);

    // A fault that only resembles the session fault is passed on as it is.
    alive.operation = "stillAliveNotBuilt";
    EXPECT_EQ(session.Execute(alive), SoapErr::FAULT);

    // A procedure that always meets a lost session runs four times, after three logins.
    ZTSoapClient::SetTraceFlags(1);
    AlwaysLost lost;
    EXPECT_EQ(session.Execute(lost), WsErr::NOT_LOGGED_IN);
    EXPECT_EQ(lost.runs, 4);
    EXPECT_EQ(log.Count("Reconnect web sevice session."), 3);
    ZTSoapClient::SetTraceFlags(0);

    server.Control("soap clear");
    EXPECT_EQ(session.Logout(), 0);
    EXPECT_EQ(session.GetSessionId(), 0);
    EXPECT_EQ(session.Logout(), 0);
    EXPECT_NE(Calls().find("logoutFromServer"), std::string::npos);
    // Keep-alive without a session logs in again.
    EXPECT_EQ(session.KeepAlive(), 0);
    EXPECT_GT(session.GetSessionId(), 0);
}

// A directory that loses the connection service's address once told to.
class LosingDirectory : public WebServiceMgrImpl {
public:
    using WebServiceMgrImpl::WebServiceMgrImpl;
    ZTString GetServiceURL(int32_t service) override {
        return lost && service == 3 ? ZTString() : WebServiceMgrImpl::GetServiceURL(service);
    }
    bool lost = false;
};

// A keep-alive that fails ends the session, also when the connection service has no address.
TEST_F(WebService, AFailedKeepAliveLeavesNoSession) {
    LosingDirectory losing{&login};
    losing.SetConfigServerURL(ZTString(configServer.c_str()));
    WebServiceConnectMgrImpl held{&login, &losing};
    ASSERT_EQ(held.Login(), 0) << log.All();
    ASSERT_GT(held.GetSessionId(), 0);
    losing.lost = true;
    EXPECT_EQ(held.KeepAlive(), WsErr::CONNECTION_CONFIG);
    EXPECT_EQ(held.GetSessionId(), 0);
}

TEST_F(WebService, LoginsThatCannotBeMade) {
    login.user = u"a-name-of-twenty-chr"; // too long for the scrambler; not on the configuration server either
    login.central = configServer + "/VeskWebServices/services";
    server.Control("soap clear");
    EXPECT_EQ(session.Login(), ZTErr::CRYPT_INPUTTOOLONG);
    EXPECT_EQ(session.GetSessionId(), 0);
    EXPECT_EQ(Calls(), "");
    login.user = u"editor";
    login.password = u"other";
    LoginData listOnly; // the list still comes with the right login
    WebServiceMgrImpl listed(&listOnly);
    listed.SetConfigServerURL(ZTString(configServer.c_str()));
    WebServiceConnectMgrImpl refused(&login, &listed);
    EXPECT_EQ(refused.Login(), SoapErr::FAULT);
    EXPECT_EQ(refused.GetSessionId(), 0);
    EXPECT_EQ(Calls().find("stillAlive"), std::string::npos);

    // No address for the connection service at all.
    LoginData nowhere;
    nowhere.centralOpens = false;
    WebServiceMgrImpl noDirectory(&nowhere);
    WebServiceConnectMgrImpl lonely(&nowhere, &noDirectory);
    EXPECT_EQ(lonely.Login(), WsErr::CONNECTION_CONFIG);
    StillAlive alive(lonely);
    EXPECT_EQ(lonely.Execute(alive), WsErr::CONNECTION_CONFIG);
    EXPECT_EQ(alive.runs, 0);
}

} // namespace web_service_test
