// The SOAP client and the login-parameter check against the stand-in's web services.
#include "base/core/misc/PwCrypt.h"
#include "base/core/stream/ZTBase64.h"
#include "platform/sys/Settings.h"
#include "services/net/ZTLoginParamCheck.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/CannedHttpServer.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace soap_client_test {

const char *const kNs = "http://services.vesk.test/xsd";

using testsupport::S;

using servicestest::Scrambled;

class Soap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
        psys::SetSettingOverride("AUTH_SERVICE_NAMESPACE", kNs);
        std::filesystem::create_directories(folder.Local("store"));
        ZTLoginParamCheck codec(ZTString(), 0);
        ZTString login, answer, noSemicolon;
        ASSERT_EQ(codec.Encode(ZTString("editor"), ZTString("typed pw"), login), 0);
        ASSERT_EQ(codec.Encode(ZTString("DBUSER"), ZTString("db-pass"), answer), 0);
        ASSERT_EQ(codec.Encode(ZTString("other"), ZTString("x"), otherLogin), 0);
        noSemicolon = ZTBase64EncodeText(ZTString("no separator"));
        args = {"--store",
                folder.Local("store"),
                "--soap-ns",
                kNs,
                "--soap-login",
                Scrambled("editor") + ":" + Scrambled("typed pw"),
                "--auth-path",
                "/auth/AuthService",
                "--auth-answer",
                S(login) + "=" + S(answer),
                "--auth-answer",
                S(otherLogin) + "=" + S(noSemicolon),
                "--preview-template",
                "Flyer A",
                "--preview-template",
                "Flyer & B"};
        ASSERT_TRUE(server.Start(folder.Path(), args, {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        base = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services/";
    }
    void TearDown() override {
        psys::ClearSettingOverride("CIPHER_KEY");
        psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
        psys::ClearSettingOverride("AUTH_SERVICE_NAMESPACE");
        ZTSoapClient::SetTraceFlags(0);
    }
    ZTString Endpoint(const char *service) const { return ZTString((base + service).c_str()); }
    std::string Calls() { return server.Control("soap calls"); }

    // The connections the server has accepted, this control request's own among them.
    static long Accepted(const servicestest::StandinServer &at) { return std::stol(at.Control("connections")); }
    // Each call on a client of its own, as the callers make them.
    int32_t Templates() {
        ZTSoapClient preview(Endpoint("WebPreviewService"), ZTString(kNs), 0, 15);
        ZTStrArr templates;
        const int32_t rc = preview.CallStrings("getTemplates", "getTemplatesResponse", templates);
        return rc == 0 && (templates.GetCount() != 2 || S(templates[0]) != "Flyer A") ? -1 : rc;
    }
    int32_t Login() {
        ZTSoapClient client(Endpoint("ConnectionService"), ZTString(kNs), 0, 15);
        client.AddString("cryptedUserName", ZTString(Scrambled("editor").c_str()));
        client.AddString("cryptedPassword", ZTString(Scrambled("typed pw").c_str()));
        int32_t sid = 0;
        const int32_t rc = client.CallInt("loginToServer", "loginToServerResponse", sid);
        return rc == 0 && sid <= 1000 ? -1 : rc;
    }

    testsupport::TempFolder folder{"vesk-soap"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    std::vector<std::string> args;
    std::string base;
    ZTString otherLogin;
};

TEST_F(Soap, EveryCallOpensAndClosesAConnectionOfItsOwn) {
    const long before = Accepted(server);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Templates(), 0) << log.All();
        ASSERT_EQ(Login(), 0) << log.All();
    }
    // Six calls, six connections; the second look is a connection too.
    EXPECT_EQ(Accepted(server) - before - 1, 6);
    const std::string calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 6) << calls;

    // Two calls of one client go out on two connections as well.
    const long again = Accepted(server);
    {
        ZTSoapClient preview(Endpoint("WebPreviewService"), ZTString(kNs), 0, 15);
        ZTStrArr templates;
        ASSERT_EQ(preview.CallStrings("getTemplates", "getTemplatesResponse", templates), 0) << log.All();
        ASSERT_EQ(preview.CallStrings("getTemplates", "getTemplatesResponse", templates), 0) << log.All();
    }
    EXPECT_EQ(Accepted(server) - again - 1, 2);
}

TEST_F(Soap, AServerRestartedOrHangingUpLosesNoCall) {
    ASSERT_EQ(Login(), 0) << log.All();
    // The server restarted on its port between two calls.
    const int port = server.port;
    server.Stop();
    std::vector<std::string> again = args;
    again.insert(again.end(), {"--port", std::to_string(port)});
    ASSERT_TRUE(server.Start(folder.Path(), again, {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    ASSERT_EQ(server.port, port);
    EXPECT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(Templates(), 0) << log.All();
    EXPECT_EQ(Calls(), "ConnectionService.loginToServer(cryptedUserName=" + Scrambled("editor") +
                           ",cryptedPassword=****)\nWebPreviewService.getTemplates()\n");

    // A server that ends every connection after its answer, unannounced.
    server.Control("soap clear");
    server.Control("soap hang-up=on");
    const long before = Accepted(server);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Templates(), 0) << "call " << i << "\n" << log.All();
    EXPECT_EQ(Accepted(server) - before - 1, 3);
    EXPECT_EQ(Calls(), "WebPreviewService.getTemplates()\nWebPreviewService.getTemplates()\n"
                       "WebPreviewService.getTemplates()\n");
}

TEST_F(Soap, ACallWhoseConnectionIsDroppedFailsAndIsNeverSentAgain) {
    ASSERT_EQ(Templates(), 0) << log.All();
    // The server takes the request and closes without an answer: reading or not, the call
    // fails, for the server may have carried it out.
    for (const bool reading : {true, false}) {
        server.Control("soap clear");
        server.Control("soap drop-next");
        if (reading) {
            EXPECT_EQ(Templates(), SoapErr::CALL_FAILED);
            EXPECT_EQ(Calls(), "WebPreviewService.getTemplates()\n");
        } else {
            EXPECT_EQ(Login(), SoapErr::CALL_FAILED);
            EXPECT_EQ(Calls(), "ConnectionService.loginToServer(cryptedUserName=" + Scrambled("editor") +
                                   ",cryptedPassword=****)\n");
        }
    }
    // The next call opens another connection.
    const long before = Accepted(server);
    EXPECT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(Accepted(server) - before - 1, 1);
}

// An integer return must not name another type, and an element of a simple type after the
// response element fails the call; other elements there are passed over.
TEST(SoapReply, TypedReturnsAndTypedElementsAfterTheResponse) {
    servicestest::CannedHttpServer server;
    ASSERT_GT(server.Port(), 0);
    const std::string head = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                                         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:ns2=\"") +
                             kNs + "\"><SOAP-ENV:Body>";
    const std::string tail = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const struct {
        const char *returnType; // the xsi:type attribute of the return, empty for none
        const char *after;      // the body after the response element
        int32_t expected;
    } cases[] = {
        {"", "", 0},
        {"xsd:zt_int32", "", 0},
        {"xsd:int", "", 0},
        {"xs:short", "", 0},
        {"q:byte", "", 0},
        {"xsd:string", "", SoapErr::CALL_FAILED},
        {"xsd:double", "", SoapErr::CALL_FAILED},
        {"", "<note>passed over</note>", 0},
        {"", "<note xsi:type=\"xsd:string\">read</note>", SoapErr::CALL_FAILED},
        {"", "<note xsi:type=\"xsd:double\">1.5</note>", SoapErr::CALL_FAILED},
        {"", "<note xsi:type=\"xsd:short\">3</note>", SoapErr::CALL_FAILED},
        {"", "<note xsi:type=\"xsd:boolean\">true</note>", 0},
    };
    const ZTString endpoint(("http://127.0.0.1:" + std::to_string(server.Port()) + "/services/Numbers").c_str());
    for (const auto &c : cases) {
        const std::string type = *c.returnType ? std::string(" xsi:type=\"") + c.returnType + "\"" : std::string();
        server.Answer(head + "<ns2:countResponse><ns2:return" + type + ">7</ns2:return></ns2:countResponse>" + c.after +
                      tail);
        ZTSoapClient client(endpoint, ZTString(kNs), 0, 15);
        int32_t number = 0;
        EXPECT_EQ(client.CallInt("count", "countResponse", number), c.expected) << c.returnType << " " << c.after;
        if (c.expected == 0)
            EXPECT_EQ(number, 7) << c.returnType << " " << c.after;
    }
}

TEST_F(Soap, SessionLoginStillAliveAndTheSessionFault) {
    ZTSoapClient::SetTraceFlags(2 | 4 | 8);
    ZTSoapClient client(Endpoint("ConnectionService"), ZTString(kNs), 0, 15);
    EXPECT_EQ(S(client.GetSoap11Binding()), "http://services.vesk.test/ConnectionServiceSOAP11Binding");
    client.AddString("cryptedUserName", ZTString(Scrambled("editor").c_str()));
    client.AddString("cryptedPassword", ZTString(Scrambled("typed pw").c_str()));
    int32_t sid = 0;
    ASSERT_EQ(client.CallInt("loginToServer", "loginToServerResponse", sid), 0) << log.All();
    EXPECT_GT(sid, 1000);
    for (const std::string &line : log.lines)
        EXPECT_EQ(line.find(Scrambled("typed pw")), std::string::npos) << line;
    EXPECT_GT(log.Count("cryptedPassword=****"), 0) << log.All();

    ZTSoapClient session(Endpoint("ConnectionService"), ZTString(kNs), 0, 15);
    session.AddInt("sid", sid);
    session.AddString("locale", ZTString("DE"));
    EXPECT_EQ(session.Call("setUserLocale"), 0) << log.All();
    session.ClearParams();
    session.AddInt("sid", sid);
    EXPECT_EQ(session.Call("stillAlive"), 0);
    server.Control("soap expire");
    EXPECT_EQ(session.Call("stillAlive"), SoapErr::FAULT);
    EXPECT_EQ(S(session.GetFaultValue("faultcode")), "ns1:VWSError_1");
    EXPECT_EQ(log.Detail(SoapErr::FAULT), "faultcode: \"ns1:VWSError_1\", faultstring: \"session is not valid\"");

    // A wrong password is a fault, and an operation not built answers one too.
    client.AddString("cryptedPassword", ZTString(Scrambled("wrong").c_str()));
    EXPECT_EQ(client.CallInt("loginToServer", "loginToServerResponse", sid), SoapErr::FAULT);
    EXPECT_EQ(session.Call("applyPlacementRules"), SoapErr::FAULT);
    EXPECT_NE(S(session.GetFaultValue("faultstring")).find("not available"), std::string::npos);
}

TEST_F(Soap, ParametersTravelInOrderOfFirstAddition) {
    ZTSoapClient client(Endpoint("JobsExtService"), ZTString(kNs), 0, 15);
    ZTKeyArr none, three;
    three.Add(4);
    three.Add(5);
    three.Add(6);
    client.AddInt("sid", 1);
    client.AddString("text", ZTString("a<b & c"));
    client.AddInts("empty", none);
    client.AddInts("jobKeys", three);
    client.AddBool("descending", 1);
    client.AddShort("sortJobFieldId", -3);
    ZTDatum due;
    ASSERT_EQ(due.SetFromTm(126, 11, 7, 23, 59, 30), 0);
    client.AddDate("dueDate", due);
    client.AddWString("name", ZTWString(u"Gr\u00fc\u00dfe \u20ac"));
    client.AddInt("sid", 77);
    EXPECT_EQ(client.Call("deleteJobs"), SoapErr::FAULT);
    EXPECT_EQ(Calls(), "JobsExtService.deleteJobs(sid=77,text=a<b & c,jobKeys=4,jobKeys=5,jobKeys=6,"
                       "descending=true,sortJobFieldId=-3,dueDate=2026-12-07,name=Gr\xc3\xbc\xc3\x9f"
                       "e \xe2\x82\xac)\n");
}

TEST_F(Soap, ReturnValuesAndTransportFailures) {
    ZTSoapClient preview(Endpoint("WebPreviewService"), ZTString(kNs), 0, 15);
    ZTStrArr templates;
    ASSERT_EQ(preview.CallStrings("getTemplates", "getTemplatesResponse", templates), 0) << log.All();
    ASSERT_EQ(templates.GetCount(), 2);
    EXPECT_EQ(S(templates[0]), "Flyer A");
    EXPECT_EQ(S(templates[1]), "Flyer & B");
    ZTString first;
    EXPECT_EQ(preview.CallString("getTemplates", "getTemplatesResponse", first), 0);
    EXPECT_EQ(S(first), "Flyer A");
    int32_t number = 0;
    EXPECT_EQ(preview.CallInt("getTemplates", "getTemplatesResponse", number), SoapErr::CALL_FAILED);
    EXPECT_EQ(preview.CallString("getTemplates", "otherResponse", first), SoapErr::CALL_FAILED);

    EXPECT_EQ(ZTSoapClient(ZTString(), ZTString(kNs), 0, 15).Call("x"), SoapErr::CONFIG);
    EXPECT_EQ(ZTSoapClient(ZTString("http://127.0.0.1:1/none"), ZTString(kNs), 0, 2).Call("x"), SoapErr::CALL_FAILED);
    // A server that does not answer in time.
    server.Control("soap delay=4000");
    ZTSoapClient slow(Endpoint("WebPreviewService"), ZTString(kNs), 0, 15);
    slow.SetIoTimeout(1);
    EXPECT_EQ(slow.CallStrings("getTemplates", "getTemplatesResponse", templates), SoapErr::CALL_FAILED);
}

TEST_F(Soap, LoginCheckHandsBackTheDatabaseLogin) {
    const ZTString endpoint(("http://127.0.0.1:" + std::to_string(server.port) + "/auth/AuthService").c_str());
    ZTLoginParamCheck check(endpoint, 0);
    ZTString user("stale"), password("stale");
    ASSERT_EQ(check.Check(ZTString("editor"), ZTString("typed pw"), user, password, 0), 0) << log.All();
    EXPECT_EQ(S(user), "DBUSER");
    EXPECT_EQ(S(password), "db-pass");
    EXPECT_NE(Calls().find("auth.checkLoginParams(item0=****,item1=false)"), std::string::npos) << Calls();

    const struct {
        const char *user;
        const char *password;
        int32_t expected;
    } cases[] = {
        {"editor", "", 0x70030},             // nothing sent
        {"", "typed pw", 0x70030},           // nothing sent
        {"editor", "wrong", SoapErr::FAULT}, // refused by the service
        {"other", "x", 0x70030},             // an answer without ";"
    };
    for (const auto &c : cases) {
        server.Control("soap clear");
        user = ZTString("stale");
        password = ZTString("stale");
        EXPECT_EQ(check.Check(ZTString(c.user), ZTString(c.password), user, password, 0), c.expected) << c.user;
        EXPECT_EQ(user.GetLength() + password.GetLength(), 0) << c.user;
        if (c.expected == 0x70030 && (!*c.user || !*c.password)) {
            EXPECT_EQ(Calls(), "");
        }
    }

    // Over plain http the login goes nowhere unless the loopback setting allows it.
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    server.Control("soap clear");
    EXPECT_EQ(check.Check(ZTString("editor"), ZTString("typed pw"), user, password, 0), SoapErr::CONFIG);
    EXPECT_EQ(Calls(), "");
}

} // namespace soap_client_test
