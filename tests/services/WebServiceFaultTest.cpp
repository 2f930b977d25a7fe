// The server's session fault becomes the missing-login error; every other fault and every other
// result stays what it was, so that only a lost session leads to a new login and a repeated call.
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace web_service_fault_test {

const char *const kNs = "http://services.vesk.test/xsd";

class WebServiceFault : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("CIPHER_KEY", servicestest::kTestKey);
        std::filesystem::create_directories(folder.Local("store"));
        ASSERT_TRUE(server.Start(folder.Path(), {"--store", folder.Local("store"), "--soap-ns", kNs},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        endpoint = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services/ConnectionService";
    }
    void TearDown() override { psys::ClearSettingOverride("CIPHER_KEY"); }

    testsupport::TempFolder folder{"vesk-ws-fault"};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    servicestest::StandinServer server;
    std::string endpoint;
};

TEST_F(WebServiceFault, OnlyTheExactSessionFaultCodeMeansNotLoggedIn) {
    const struct {
        const char *faultCode;
        int32_t expected;
    } cases[] = {
        {"ns1:VWSError_1", WsErr::NOT_LOGGED_IN},
        {"VWSError_1", WsErr::NOT_LOGGED_IN},
        {"soapenv:Server.ns1:VWSError_1", WsErr::NOT_LOGGED_IN},
        // Other server errors that merely begin with the same text are no lost session.
        {"ns1:VWSError_10", SoapErr::FAULT},
        {"ns1:VWSError_11", SoapErr::FAULT},
        {"ns1:VWSError_1005", SoapErr::FAULT},
        {"ns1:VWSError_2", SoapErr::FAULT},
        {"SOAP-ENV:Server", SoapErr::FAULT},
    };
    for (const auto &c : cases) {
        ZTSoapClient client(ZTString(endpoint.c_str()), ZTString(kNs), 0, 15);
        client.AddInt("sid", 1);
        ASSERT_EQ(server.Control(std::string("soap fault-code=") + c.faultCode), "ok\n");
        const int32_t rc = client.Call("stillAlive");
        ASSERT_EQ(rc, SoapErr::FAULT) << c.faultCode;
        ASSERT_EQ(testsupport::S(client.GetFaultValue("faultcode")), c.faultCode);
        EXPECT_EQ(TranslateWebServiceFault(rc, client), c.expected) << c.faultCode;
    }
}

TEST_F(WebServiceFault, OtherResultsPassUnchangedEvenWithASessionFaultAtHand) {
    ZTSoapClient client(ZTString(endpoint.c_str()), ZTString(kNs), 0, 15);
    client.AddInt("sid", 1);
    // The stand-in answers a call without a session with its own session fault.
    ASSERT_EQ(client.Call("stillAlive"), SoapErr::FAULT);
    ASSERT_EQ(testsupport::S(client.GetFaultValue("faultcode")), "ns1:VWSError_1");
    for (int32_t rc : {0, 0x70019, 0x700CA, WsErr::NOT_LOGGED_IN, SoapErr::FAULT + 1})
        EXPECT_EQ(TranslateWebServiceFault(rc, client), rc) << std::hex << rc;

    // A client that never called has no fault code: the generic fault stays.
    ZTSoapClient fresh(ZTString(endpoint.c_str()), ZTString(kNs), 0, 15);
    EXPECT_EQ(TranslateWebServiceFault(SoapErr::FAULT, fresh), SoapErr::FAULT);
}

} // namespace web_service_fault_test
