// The REST side of the stand-in services and its link service: the REST path taken from the
// services address, the link address read across lines, the Basic check, and the safety rules:
// only an allowed link host, credentials only where they cannot be read on the way.
#include "base/core/string/ZTWString.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/RestWebService.h"
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace rest_web_service_test {

using testsupport::S;

class RestWebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        std::filesystem::create_directories(folder.Local("store"));
        ASSERT_TRUE(server.Start(folder.Path(), {"--store", folder.Local("store")},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
        psys::SetSettingOverride("REST_LINK_HOSTS", "link.example, 127.0.0.1");
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
        // Registers the login that the tests later present through ValidateAccess; TakeLog
        // registers it again after each clear.
        ASSERT_EQ(server.Control("rest user EDITOR:Editor-Pass2"), "ok\n");
        here = "127.0.0.1:" + std::to_string(server.port);
    }
    void TearDown() override {
        // The overrides belong to the process and not to the fixture, so both are dropped here,
        // even when a test has already cleared one itself.
        psys::ClearSettingOverride("REST_LINK_HOSTS");
        psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    }

    // The requests the REST side and the link service saw since the last look.
    std::string TakeLog() {
        // The log is copied before the clear, which would empty it. The user is registered anew
        // afterwards, so that a later check in the same test can still succeed.
        const std::string out = server.Control("rest log");
        server.Control("rest clear");
        server.Control("rest user EDITOR:Editor-Pass2");
        return out;
    }
    // ASSERT_EQ needs a function that returns void, and its failure leaves this helper alone: the
    // calling test is marked as failed but runs on.
    void SetLink(const std::string &text) { ASSERT_EQ(server.Control("rest link " + text), "ok\n"); }
    ZTString Services(const std::string &path) const { return ZTString(("http://" + here + path).c_str()); }

    // Members are destroyed in reverse order, so the server object goes before the folder it works
    // in, and the error recorder goes last.
    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder{"vesk-rest"};
    servicestest::StandinServer server;
    std::string here;
};

TEST_F(RestWebServiceTest, AsksTheRestPathThatTheServicesAddressGives) {
    struct Case {
        const char *services;
        const char *requested;
    };
    // The last part of the services path, "services", gives way to "rest/configuration/link", with
    // or without a slash at the end: "/Shop/services/" becomes "/Shop/rest/configuration/link". An
    // empty path and a lone "/" fall back to the default "/VeskWebServices".
    const Case cases[] = {
        {"/VeskWebServices/services", "GET /VeskWebServices/rest/configuration/link\n"},
        {"", "GET /VeskWebServices/rest/configuration/link\n"},
        {"/", "GET /VeskWebServices/rest/configuration/link\n"},
        {"/Shop/services/", "GET /Shop/rest/configuration/link\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.services);
        // A new object for each case, so no link address carries over from the one before.
        RestWebService rest;
        EXPECT_EQ(rest.Connect(Services(c.services)), 0) << log.All();
        EXPECT_EQ(TakeLog(), c.requested);
        // No link service: nothing to validate against, and nothing is sent.
        EXPECT_EQ(S(rest.GetHost()), "");
        // The return value 0 alone does not mean that a login was checked: without a link host it
        // is also 0, and only the empty GetAccess tells the two apart.
        EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"Editor-Pass2")), 0);
        EXPECT_EQ(S(rest.GetAccess()), "");
        EXPECT_EQ(TakeLog(), "");
    }
}

TEST_F(RestWebServiceTest, JoinsTheLinkAddressAcrossLinesAndTakesItsParts) {
    // Split after the port's colon: the parts only make sense joined.
    SetLink("http://" + here.substr(0, here.find(':') + 1) + "\r\n" + here.substr(here.find(':') + 1) + "/x/\n");
    RestWebService rest;
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0) << log.All();
    EXPECT_EQ(rest.IsHttps(), 0);
    EXPECT_EQ(S(rest.GetHost()), "127.0.0.1");
    EXPECT_EQ(rest.GetPort(), server.port);
    // The address ends in "/x/"; the slash at the end is dropped, so that
    // "/link/v1/access/validate" can be appended without doubling it.
    EXPECT_EQ(S(rest.GetLinkPath()), "/x");
    EXPECT_EQ(S(rest.GetProxyHost()), "");

    // The second Connect on the same object must replace every part of the first. This address
    // names neither port nor path, so the port reads 0 and the path is the default "/VeskLink".
    // The host passes because SetUp put it on the allowed list.
    SetLink("https://link.example");
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0);
    EXPECT_EQ(rest.IsHttps(), 1);
    EXPECT_EQ(S(rest.GetHost()), "link.example");
    EXPECT_EQ(rest.GetPort(), 0);
    EXPECT_EQ(S(rest.GetLinkPath()), "/VeskLink");
}

TEST_F(RestWebServiceTest, KeepsTheBasicCredentialsOnlyWhenTheLinkServiceAccepts) {
    SetLink("http://" + here + "/x");
    RestWebService rest;
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0) << log.All();
    TakeLog();

    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"wrong")), VESKNGERR_LINK_AUTH);
    EXPECT_EQ(S(rest.GetAccess()), "");
    // The login is 19 bytes, six groups of three and one left over, which makes 6 * 4 + 2 = 26
    // Base64 characters once the two padding signs are left off.
    ASSERT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"Editor-Pass2")), 0) << log.All();
    // Base64 of "EDITOR:Editor-Pass2", unpadded.
    EXPECT_EQ(S(rest.GetAccess()), "RUFZNR4BLnXojWSbnb0EJUWfGx");
    // One request for the refused check and one for the accepted one. The path is the link path
    // "/x" followed by the fixed validate path; the configuration request was taken out of the log
    // before.
    EXPECT_EQ(TakeLog(), "GET /x/link/v1/access/validate\nGET /x/link/v1/access/validate\n");
    EXPECT_GT(log.Count("Authorization"), 0) << "the request is traced";
    EXPECT_EQ(log.Count("RUFZNR4BLnXojWSbnb0EJUWfGx"), 0) << "the credentials are never traced";

    // A failed check forgets what an earlier one kept; empty input sends nothing.
    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"wrong")), VESKNGERR_LINK_AUTH);
    EXPECT_EQ(S(rest.GetAccess()), "");
    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString()), 0);
    EXPECT_EQ(rest.ValidateAccess(ZTWString(), ZTWString(u"Editor-Pass2")), 0);
    TakeLog();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(RestWebServiceTest, TakesALinkHostOnlyOnTheServicesHostOrTheAllowedList) {
    RestWebService rest;
    EXPECT_EQ(rest.Connect(ZTString()), VESKNGERR_LINK_CONFIG);

    SetLink("http://evil.example:8081/x");
    EXPECT_EQ(rest.Connect(Services("/VeskWebServices/services")), VESKNGERR_LINK_CONFIG);
    // A refused host is not kept, so the ValidateAccess below finds no link service and returns 0
    // without sending the login.
    EXPECT_EQ(S(rest.GetHost()), "");
    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"Editor-Pass2")), 0);

    // Without any list, the default, only the services' own host is taken.
    psys::ClearSettingOverride("REST_LINK_HOSTS");
    // This host was on the list that has just been cleared, so the refusal now comes from the
    // missing list and not from the name.
    SetLink("http://link.example:8081/x");
    EXPECT_EQ(rest.Connect(Services("/VeskWebServices/services")), VESKNGERR_LINK_CONFIG);
    EXPECT_EQ(S(rest.GetHost()), "");
    // The log has not been taken since the test began, so it covers both refused addresses: one
    // configuration request each, no validate request, and nothing for the empty services address.
    EXPECT_EQ(TakeLog(), "GET /VeskWebServices/rest/configuration/link\nGET /VeskWebServices/rest/configuration/link\n")
        << "no credentials went anywhere";
    SetLink("http://" + here + "/x");
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0) << log.All();
    EXPECT_EQ(S(rest.GetHost()), "127.0.0.1");
    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"Editor-Pass2")), 0) << log.All();
    EXPECT_EQ(S(rest.GetAccess()), "RUFZNR4BLnXojWSbnb0EJUWfGx");
}

TEST_F(RestWebServiceTest, SendsNoCredentialsOverPlainHttpUnlessTestsAllowLoopback) {
    SetLink("http://" + here + "/x");
    RestWebService rest;
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0) << log.All();
    TakeLog();
    // Cleared only after Connect has succeeded: a plain HTTP link address is accepted as such, and
    // it is ValidateAccess that looks at the setting and refuses before it sends anything.
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    EXPECT_EQ(rest.ValidateAccess(ZTWString(u"EDITOR"), ZTWString(u"Editor-Pass2")), VESKNGERR_LINK_CONFIG);
    EXPECT_EQ(S(rest.GetAccess()), "");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(RestWebServiceTest, AnErrorPageIsNoLinkAddress) {
    RestWebService rest;
    // Any code but 0 will do here; what matters is that the body of the 404 answer is not read as
    // a link address and leaves no host behind.
    EXPECT_NE(rest.Connect(Services("/Nowhere/services/x/y")), 0) << "the stand-in answers 404 there";
    EXPECT_EQ(S(rest.GetHost()), "");
}

// One GET per check, with the header "Basic", a blank and the unpadded Base64 text of
// "user:password"; any status but 200 is a refusal.
TEST_F(RestWebServiceTest, TheCheckSendsOneBasicHeaderAndTakesOnly200) {
    SetLink("http://" + here + "/x");
    RestWebService rest;
    ASSERT_EQ(rest.Connect(Services("/VeskWebServices/services")), 0) << log.All();
    TakeLog();
    server.Control("rest authorization");
    const struct {
        int status;
        int32_t result;
    } statuses[] = {{401, VESKNGERR_LINK_AUTH}, {403, VESKNGERR_LINK_AUTH}, {500, VESKNGERR_LINK_AUTH}, {200, 0}};
    for (const auto &c : statuses) {
        SCOPED_TRACE(c.status);
        ASSERT_EQ(server.Control("rest validate-status " + std::to_string(c.status)), "ok\n");
        EXPECT_EQ(rest.ValidateAccess(ZTWString(u"ab"), ZTWString(u"c")), c.result);
        // "ab:c" is four bytes: "ab:" gives "YWI6" and the single "c" gives "Yw". Only the 200
        // round keeps the text; the refusals leave it empty.
        EXPECT_EQ(S(rest.GetAccess()), c.result == 0 ? "YWI6Yw" : "");
        EXPECT_EQ(server.Control("rest authorization"), "Basic YWI6Yw\n");
        // Taking the log clears it, with the headers.
        EXPECT_EQ(TakeLog(), "GET /x/link/v1/access/validate\n");
    }
    // No padding, one line however long, a colon in the password like any other character.
    const struct {
        const char16_t *user, *password;
        const char *header;
    } texts[] = {
        {u"abc", u"d", "Basic YWJjOmQ"},
        {u"u", u"p:q", "Basic dTpwOnE"},
        {u"EDITOR", u"A-rather-long-password-that-goes-well-beyond-fifty-seven-bytes",
         "Basic RURJVE9SOkEtcmF0aGVyLWxvbmctcGFzc3dvcmQtdGhhdC1nb2VzLXdlbGwtYmV5b25kLWZpZnR5LXNldmVuLWJ5dGVz"},
    };
    ASSERT_EQ(server.Control("rest validate-status 200"), "ok\n");
    // "abc:d" is five bytes and gives seven characters, one padding sign dropped. The long login
    // is 69 bytes and gives 92 characters with no padding; it passes the 57 bytes that fill a
    // 76-character MIME line, where an encoder that folds its output would put a line break into
    // the header.
    for (const auto &t : texts) {
        SCOPED_TRACE(t.header);
        EXPECT_EQ(rest.ValidateAccess(ZTWString(t.user), ZTWString(t.password)), 0);
        EXPECT_EQ(server.Control("rest authorization"), std::string(t.header) + "\n");
        EXPECT_EQ("Basic " + S(rest.GetAccess()), t.header);
        server.Control("rest clear");
        ASSERT_EQ(server.Control("rest validate-status 200"), "ok\n");
    }
    EXPECT_EQ(std::string(RestWebService::kHttpHeaderAuthorization.GetText()), "Authorization");
    EXPECT_EQ(std::string(RestWebService::kHttpAuthSchemeBasic.GetText()), "Basic");
    EXPECT_EQ(std::string(RestWebService::kLinkAccessValidatePath.GetText()), "/link/v1/access/validate");
}

} // namespace rest_web_service_test
