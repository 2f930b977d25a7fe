// The stand-in's services accept the users of the demo database's user table: the file server,
// the connection service (which gets the login scrambled) and the configuration server. A
// changed lock holds at the next request.
#include "base/core/container/LBArray.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/stream/ZTRC4.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "base/io/config/ZTWebServiceXMLHandler.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/services/ServiceTestText.h"
#include "tests/services/VfsFixture.h"

#include <sqlite3.h>

#include <cstring>

namespace standin_database_login_test {

using servicestest::Scrambled;
using testsupport::S;

const char *const kNs = "http://services.vesk.test/xsd";
constexpr int32_t kRefused = 0xF0015;  // VFS error 8
constexpr int32_t kNotFound = 0xF0011; // VFS error 4: the user got in, the file is not there

// Runs one statement on the database copy, the texts bound in order.
bool RunSql(const std::string &file, const char *sql, const std::vector<std::string> &texts) {
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
    sqlite3_stmt *st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < texts.size(); ++i)
        ok = sqlite3_bind_text(st, int(i) + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

class StandinDatabaseLogin : public servicestest::VfsFixture {
protected:
    // The demo database's passwords are scrambled with the installation's key, so client and
    // server share that one here.
    StandinDatabaseLogin() {
        extraArgs = {"--database", folder.Local("demo.db"), "--soap-ns", kNs};
        cipherKey = ZTCipherKeyText();
    }
    void SetUp() override {
        std::filesystem::copy_file(VESK_DEMO_DB, folder.Local("demo.db"));
        VfsFixture::SetUp();
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
    }
    void TearDown() override {
        psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
        VfsFixture::TearDown();
    }

    // What the file server answers the user asking whether a file exists.
    int32_t Exist(const char *user, const char *password) {
        param.userName = ZTString(user);
        param.password = ZTString(password);
        const int32_t rc = Init();
        if (rc)
            return rc;
        int32_t code = -1;
        manager.Exist(5, 0, &code, 0);
        return code;
    }

    int32_t Login(const std::string &user, const std::string &password) {
        ZTSoapClient client(
            ZTString(("http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services/ConnectionService")
                         .c_str()),
            ZTString(kNs), 0, 15);
        client.AddString("cryptedUserName", ZTString(user.c_str()));
        client.AddString("cryptedPassword", ZTString(password.c_str()));
        int32_t sid = 0;
        const int32_t rc = client.CallInt("loginToServer", "loginToServerResponse", sid);
        return rc ? -rc : sid;
    }

    std::string WsList(const std::string &user, const std::string &password) {
        return server.Raw("POST /VeskConfigServer/VeskConfigServer/?cmd=wslist&user=" + user + "&password=" + password +
                          "&config=main HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }

    const std::string db = folder.Local("demo.db");
};

TEST_F(StandinDatabaseLogin, FileServerChecksTheUserTable) {
    const struct {
        const char *user;
        const char *password;
        int32_t expected;
    } cases[] = {
        {"EDITOR", "Editor-Pass2", kNotFound},
        {"editor", "Editor-Pass2", kNotFound}, // found under the name in upper case
        {"mixed", "Mixed-Pass5", kNotFound},   // stored as written
        {"MIXED", "Mixed-Pass5", kRefused},
        {"EDITOR", "editor-pass2", kRefused},
        {"LOCKED", "Locked-Pass4", kRefused},
        {"nobody", "Editor-Pass2", kRefused},
        // The command-line user still counts.
        {servicestest::kUser, servicestest::kPassword, kNotFound},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Exist(c.user, c.password), c.expected) << c.user << "/" << c.password << "\n" << log.All();

    // Locking the user in the table shuts the next request out.
    ASSERT_TRUE(RunSql(db, "UPDATE bnu SET bnulcks = 1 WHERE bnunamc = ?1", {"EDITOR"}));
    EXPECT_EQ(Exist("EDITOR", "Editor-Pass2"), kRefused);
    // The password never reaches the server's record of requests.
    EXPECT_EQ(server.Control("vfs plain").find("Editor-Pass2"), std::string::npos);
}

TEST_F(StandinDatabaseLogin, ConnectionServiceTakesTheScrambledLogin) {
    EXPECT_GT(Login(Scrambled("EDITOR"), Scrambled("Editor-Pass2")), 0) << log.All();
    EXPECT_GT(Login(Scrambled("editor"), Scrambled("Editor-Pass2")), 0);
    EXPECT_EQ(Login(Scrambled("EDITOR"), Scrambled("Admin-Pass1")), -SoapErr::FAULT);
    EXPECT_EQ(Login(Scrambled("LOCKED"), Scrambled("Locked-Pass4")), -SoapErr::FAULT);
    // Texts that are no scrambled form.
    EXPECT_EQ(Login("EDITOR", "Editor-Pass2"), -SoapErr::FAULT);
    EXPECT_EQ(Login(Scrambled("EDITOR"), std::string(40, 'Z')), -SoapErr::FAULT);

    // Texts outside the scrambler's admissible characters take its second form, both ways.
    ZTString stored;
    PwCrypt crypt(40);
    ASSERT_EQ(crypt.Encrypt(ZTString("pass word 7"), stored), 0);
    ASSERT_TRUE(RunSql(db, "INSERT INTO bnu (bnunamc, bnufnac, bnupswc, bnulcks, bnukeyi) VALUES (?1, 'x', ?2, 0, 99)",
                       {"Ed Blank", S(stored)}));
    EXPECT_GT(Login(Scrambled("Ed Blank"), Scrambled("pass word 7")), 0) << log.All();
    EXPECT_EQ(Login(Scrambled("Ed Blank"), Scrambled("pass word 8")), -SoapErr::FAULT);
}

TEST_F(StandinDatabaseLogin, ConfigurationServerListsServicesForUsersOfTheTable) {
    EXPECT_NE(WsList("EDITOR", "Editor-Pass2").find("<wslist user=\"EDITOR\""), std::string::npos);
    const std::string refused = WsList("EDITOR", "wrong");
    EXPECT_NE(refused.find(" 403 "), std::string::npos) << refused;
    EXPECT_EQ(refused.find("<wslist"), std::string::npos);
    EXPECT_NE(WsList("LOCKED", "Locked-Pass4").find(" 403 "), std::string::npos);
}

// The configuration server reads the query as a form sends it and writes what it echoes as
// XML text: a name with quotes, ampersand and angle brackets comes back well-formed. A query
// it cannot decode is the client's fault.
TEST_F(StandinDatabaseLogin, ConfigurationServerDecodesTheQueryAndEscapesTheNameItEchoes) {
    ZTString stored;
    PwCrypt crypt(40);
    ASSERT_EQ(crypt.Encrypt(ZTString("pw 7+"), stored), 0);
    const std::string name = "O'NEIL & <CO> \"1\"";
    ASSERT_TRUE(RunSql(db, "INSERT INTO bnu (bnunamc, bnufnac, bnupswc, bnulcks, bnukeyi) VALUES (?1, 'x', ?2, 0, 98)",
                       {name, S(stored)}));
    const std::string answer = WsList("O%27NEIL+%26+%3cCO%3E+%221%22", "pw+7%2B");
    EXPECT_NE(answer.find(" 200 "), std::string::npos) << answer;
    EXPECT_NE(answer.find("<wslist user=\"O&apos;NEIL &amp; &lt;CO&gt; &quot;1&quot;\" url="), std::string::npos)
        << answer;
    // The body parses as XML once the client has cut its document type, as it does.
    const size_t body = answer.find("<wslists>");
    ASSERT_NE(body, std::string::npos) << answer;
    ZTMemo memo;
    ASSERT_EQ(memo.Append(ZTString(answer.substr(body).c_str())), 0);
    ZTString base;
    LBArray services;
    ZTWebServiceXMLHandler handler(&base, &services);
    EXPECT_EQ(ParseMemoWithHandler(&handler, memo), 0);
    EXPECT_EQ(std::string(base.GetText()).rfind("http://127.0.0.1:", 0), 0u) << base.GetText();

    for (const char *query : {"%zz", "%4", "pw%"}) {
        const std::string refused = WsList("EDITOR", query);
        EXPECT_NE(refused.find(" 400 "), std::string::npos) << query << "\n" << refused;
        EXPECT_EQ(refused.find("<wslist"), std::string::npos) << query;
    }
}

// The SOAP services answer a request that is no readable call with 400 and a client fault.
TEST_F(StandinDatabaseLogin, SoapServicesRefuseWhatTheyCannotDecodeAsBadRequests) {
    const std::string path = "/VeskWebServices/services/ConnectionService";
    const struct {
        const char *type;
        const char *body;
    } cases[] = {
        {"text/xml; charset=utf-8", "<hello/>"},
        {"text/plain", "loginToServer"},
        {"multipart/related; boundary=\"x\"", "--y\r\n\r\nnothing"},
    };
    for (const auto &c : cases) {
        const std::string answer = server.Raw("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                              c.type + "\r\nContent-Length: " + std::to_string(strlen(c.body)) +
                                              "\r\nConnection: close\r\n\r\n" + c.body);
        EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << c.type << "\n" << answer;
        EXPECT_NE(answer.find("<faultcode>SOAP-ENV:Client</faultcode>"), std::string::npos) << answer;
    }
    // A readable call that fails stays a fault of the service.
    EXPECT_EQ(Login(Scrambled("EDITOR"), Scrambled("Admin-Pass1")), -SoapErr::FAULT);
}

} // namespace standin_database_login_test
