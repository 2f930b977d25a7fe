// The stand-in's version service: the services registry lists its address (kind 13), and
// "getVersionString" answers the text given on the server's command line, or a fault without one;
// the test service beside it answers "getBoolean".
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/VfsFixture.h"
#include "tests/services/StandinServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace version_service_test {

const char *const kNs = "http://services.vesk.test/xsd";

using testsupport::S;

// User and password must equal the "editor:pw-1" that Start passes with --config-user. No services
// address is given here; the tests get theirs through the config server address set in Start.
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

class VersionService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // The client side of the key; Start hands the same value to the server process as
        // VESK_CIPHER_KEY, and the two must agree.
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
        std::filesystem::create_directories(folder.Local("store"));
    }
    void TearDown() override {
        psys::ClearSettingOverride("CIPHER_KEY");
        psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    }
    // The arguments in more follow the common ones, so a test names just what sets its server
    // apart.
    void Start(std::vector<std::string> more) {
        std::vector<std::string> args = {"--store", folder.Local("store"), "--soap-ns",
                                         kNs,       "--config-user",       "editor:pw-1"};
        args.insert(args.end(), more.begin(), more.end());
        ASSERT_TRUE(server.Start(folder.Path(), args, {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        // The port is known once the server runs, so the directory gets its address here and not
        // when the fixture is built.
        directory.SetConfigServerURL(ZTString(("http://127.0.0.1:" + std::to_string(server.port)).c_str()));
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services"; }
    // The version as the application asks for it: through the directory's address of kind 13.
    int32_t AskVersion(std::string &version, std::string &fault) {
        // Looked up again for each question, so the call goes wherever the registry points at that
        // moment.
        const ZTString address = directory.GetServiceURL(13);
        ZTSoapClient client(address, ZTString(kNs), 1, 15);
        ZTString answer;
        const int32_t rc = client.CallString("getVersionString", "getVersionStringResponse", answer);
        // Both texts are filled in whatever the code is: after a failure the caller can compare
        // the fault, and version is then expected to be empty.
        version = S(answer);
        fault = S(client.GetFaultValue("faultstring"));
        return rc;
    }

    testsupport::TempFolder folder{"vesk-version-service"};
    servicestest::StandinServer server;
    LoginData login;
    // Declared after login because it keeps a pointer to it: members are destroyed in reverse
    // order, so login outlives the directory.
    WebServiceMgrImpl directory{&login};
};

TEST_F(VersionService, TheRegistryListsItAndItAnswersTheGivenText) {
    // The angle brackets and the ampersand are markup characters in XML; the text comes back equal
    // only if both sides escape and decode them.
    Start({"--version-string", "4.13.2 <stand-in> & co"});
    EXPECT_EQ(S(directory.GetServiceURL(13)), Base() + "/VersionService");
    std::string version, fault;
    ASSERT_EQ(AskVersion(version, fault), 0) << fault;
    EXPECT_EQ(version, "4.13.2 <stand-in> & co");
    // The two address lookups above leave no entry here, so the single call is that of AskVersion.
    const std::vector<std::string> calls = server.TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "VersionService.getVersionString()");

    // The debug palette's test service beside it: "getBoolean" is true for two trues and a 1.
    const struct {
        // The third case has two trues and a 2 and expects 0: the number must be exactly 1, not
        // merely other than zero.
        int32_t first, second, number, answer;
    } cases[] = {{1, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 2, 0}};
    for (const auto &c : cases) {
        ZTSoapClient client(ZTString((Base() + "/TestService").c_str()), ZTString(kNs), 1, 15);
        ASSERT_EQ(client.AddBool("bool1", c.first), 0);
        ASSERT_EQ(client.AddBool("bool2", c.second), 0);
        ASSERT_EQ(client.AddInt("a1", c.number), 0);
        // Neither 0 nor 1, so an answer that was never written cannot pass for a result.
        int32_t answer = -1;
        ASSERT_EQ(client.CallBool("getBoolean", "getBooleanResponse", answer), 0)
            << S(client.GetFaultValue("faultstring"));
        EXPECT_EQ(answer, c.answer) << c.first << c.second << c.number;
    }
}

TEST_F(VersionService, WithoutATextItAnswersAFault) {
    Start({});
    std::string version, fault;
    EXPECT_NE(AskVersion(version, fault), 0);
    EXPECT_EQ(version, "");
    EXPECT_EQ(fault, "the server's version is not configured");
    // Given through the control port it answers the text; given nothing, the fault again.
    ASSERT_EQ(server.Control("soap version-string=4.14.0 (build 7)"), "ok\n");
    // The server was not restarted: the text given through the control port holds from the next
    // call on.
    ASSERT_EQ(AskVersion(version, fault), 0) << fault;
    EXPECT_EQ(version, "4.14.0 (build 7)");
    // An empty value takes the text away again; it does not make the service answer an empty
    // string.
    ASSERT_EQ(server.Control("soap version-string="), "ok\n");
    EXPECT_NE(AskVersion(version, fault), 0);
    EXPECT_EQ(fault, "the server's version is not configured");
}

// An entry of the registry for kind 13 moves the address; it is listed once.
TEST_F(VersionService, ARegistryEntryMovesItsAddress) {
    Start({"--ws-entry", "13=http://version.test/v"});
    // The address is just looked up and never called, so nothing needs to listen there.
    EXPECT_EQ(S(directory.GetServiceURL(13)), "http://version.test/v");
    // Reads the raw list because the directory hands out one address for a kind and would not show
    // a second entry.
    const std::string list = server.Raw("POST /VeskConfigServer/VeskConfigServer/?cmd=wslist&user=editor&password=pw-1"
                                        "&config=main HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // The built-in entry must be gone, not merely listed beside the one given on the command line.
    EXPECT_EQ(list.find("VersionService"), std::string::npos) << list;
    EXPECT_NE(list.find("<ws id=\"13\" name=\"s13\" url=\"http://version.test/v\"/>"), std::string::npos) << list;
}

} // namespace version_service_test
