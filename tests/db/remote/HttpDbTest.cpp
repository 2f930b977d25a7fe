// The HTTP transport: the connection text, the request headers, the cipher and its key, the
// compressed answers, TLS for https, and the request dump.
#include "tests/db/remote/RemoteTestSupport.h"

namespace http_db_test {

using namespace remotetest;

// Each row gives a text, the result code and the settings it must produce. With Z=1 alone the
// block size is 32768, a P value replaces that, and P=0 gives 16384 again. T=900 and T=abc both
// leave the time-out at 15, and unknown options such as x or Q=1 are passed over without an error.
TEST(HttpDbText, ConnectionTextsAreRead) {
    struct Case {
        const char *text;
        int32_t result;
        int32_t tls;
        const char *host;
        uint16_t port;
        const char *path;
        int32_t timeout;
        int32_t blockSize;
        int32_t cipher;
        int32_t compress;
    } cases[] = {
        {"https://gw.example.com/servlet/db", 0, 1, "gw.example.com", 0, "/servlet/db", 15, 16384, 1, 0},
        {"http://gw:8080/x[30,8192]", 0, 0, "gw", 8080, "/x", 30, 8192, 1, 0},
        {"gw[ 45 ]", 0, 0, "gw", 0, "/", 45, 16384, 1, 0},
        {"gw/[Z=1]", 0, 0, "gw", 0, "/", 15, 32768, 1, 1},
        {"gw/[Z=1,P=0]", 0, 0, "gw", 0, "/", 15, 16384, 1, 1},
        {"gw/[p=4096, z=2]", 0, 0, "gw", 0, "/", 15, 4096, 1, 1},
        {"gw[T=900]", 0, 0, "gw", 0, "/", 15, 16384, 1, 0},
        {"gw[C=0,Cipher=1,x,Q=1,T=abc]", 0, 0, "gw", 0, "/", 15, 16384, 0, 0},
        // Ports above 32767 are ports like any other.
        {"gw:40000/db", 0, 0, "gw", 40000, "/db", 15, 16384, 1, 0},
        {"gw:-1/db", ZTErr::NUM_TYPMIS, 0, "", 0, "", 0, 0, 0, 0},
        {"gw:70000", ZTErr::NUM_TYPMIS, 0, "", 0, "", 0, 0, 0, 0},
        {"gw:8o", ZTErr::NUM_TYPMIS, 0, "", 0, "", 0, 0, 0, 0},
        {"https://", ZTErr::DB_CONFINVAL, 0, "", 0, "", 0, 0, 0, 0},
        {"[30]", ZTErr::DB_CONFINVAL, 0, "", 0, "", 0, 0, 0, 0},
        {":8080/db", ZTErr::DB_CONFINVAL, 0, "", 0, "", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh object for each text, so a setting left by one row cannot pass for the result of
        // the next.
        HttpDbSettings s;
        ASSERT_EQ(HttpDb::ParseConnectionText(ZTString(c.text), s), c.result);
        // The remaining columns of a failing row are fillers: only its result code is compared.
        if (c.result)
            continue;
        EXPECT_EQ(s.useTls, c.tls);
        EXPECT_EQ(S(s.hostName), c.host);
        EXPECT_EQ(s.port, c.port);
        EXPECT_EQ(S(s.path), c.path);
        EXPECT_EQ(s.timeout, c.timeout);
        EXPECT_EQ(s.blockSize, c.blockSize);
        EXPECT_EQ(s.cipher, c.cipher);
        EXPECT_EQ(s.compress, c.compress);
    }
}

// An option value that is not accepted leaves the earlier one standing: M=2 followed by M=9 ends
// with protocol 2. The host field keeps its port, while the proxy's port is split off into a field
// of its own.
TEST(HttpDbText, ProxyTraceAndProtocolOptions) {
    HttpDbSettings s;
    ASSERT_EQ(HttpDb::ParseConnectionText(ZTString("gw:81(proxy.local:3128)/db[D=64,M=2,M=9]"), s), 0);
    EXPECT_EQ(S(s.host), "gw:81");
    EXPECT_EQ(S(s.proxyHost), "proxy.local");
    EXPECT_EQ(s.proxyPort, 3128);
    EXPECT_EQ(s.traceMask, 64);
    EXPECT_EQ(s.protocol, 2);
    EXPECT_EQ(S(s.path), "/db");
    // The same settings object is parsed into again on purpose: the 3128 of the first text must be
    // gone when the second names no proxy port.
    ASSERT_EQ(HttpDb::ParseConnectionText(ZTString("gw(proxy.local)"), s), 0);
    EXPECT_EQ(S(s.proxyHost), "proxy.local");
    EXPECT_EQ(s.proxyPort, 0);
}

class HttpDbTest : public GatewayTest {};

TEST_F(HttpDbTest, PostsWithItsHeadersAndDescription) {
    DbPtr db = Connect("Z=1", nullptr);
    EXPECT_EQ(S(db->GetPath()), "/");
    EXPECT_EQ(S(db->GetHeaders().GetValue("Content-Type")), "application/octet-stream");
    EXPECT_EQ(S(db->GetHeaders().GetValue("Accept-Encoding")), "deflate");
    EXPECT_EQ(db->GetBlockSize(), 32768);
    EXPECT_EQ(S(db->GetDescription()), "RemoteDb(127.0.0.1:" + std::to_string(m_gateway.port) + "/ orcl.db)");
}

TEST_F(HttpDbTest, CompressedAnswersAreInflated) {
    DbPtr db = Connect("Z=1,P=300");
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(9), b VARCHAR2(100))"), 0);
    for (int k = 0; k < 20; ++k) {
        ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1, 'a rather repetitive text, a rather repetitive text')"), 0);
        ASSERT_EQ(c->BindInt(0, k), 0);
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    }
    // The bound values are 0 to 19, so 19 * 20 / 2 = 190 shows that every insert arrived with its
    // own value.
    EXPECT_EQ(Count(*c, "SELECT sum(a) FROM t"), 190);
    ASSERT_EQ(Exec(*c, "SELECT b FROM t"), 0);
    int rows = 0;
    while (c->Fetch(0) == 0) {
        ZTString b;
        ASSERT_EQ(c->GetValue(0, b), 0);
        EXPECT_EQ(S(b), "a rather repetitive text, a rather repetitive text");
        ++rows;
    }
    EXPECT_EQ(rows, 20);
    // The 20 inserts alone cannot bring the count above 20, so answers to other requests must have
    // been deflated too.
    EXPECT_GT(m_gateway.Stat("deflated"), 20);
}

TEST_F(HttpDbTest, UnknownPathIsAnHttpError) {
    DbPtr db(new HttpDb(&m_log));
    EXPECT_EQ(db->Login("orcl.db", "system", "manager", Url(std::string(), "/nowhere").c_str()),
              ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_FALSE(db->IsConnected());
}

TEST_F(HttpDbTest, HttpsSpeaksTlsOrNothing) {
    // The gateway speaks plain HTTP: a TLS handshake cannot succeed, and no request reaches it
    // in the clear.
    DbPtr db(new HttpDb(&m_log));
    // The scheme in front is what turns TLS on, as in the first row of the connection text table.
    const std::string url = "https://" + Url();
    EXPECT_NE(db->Login("orcl.db", "system", "manager", url.c_str()), 0);
    EXPECT_FALSE(db->IsConnected());
    // No message counted means that the client did not fall back to plain HTTP after the failed
    // handshake.
    EXPECT_EQ(m_gateway.Stat("messages"), 0);
}

TEST_F(HttpDbTest, RequestDumpLeavesOutPasswords) {
    // Set before the connection is opened, so that the login request is dumped as well and the
    // search for the password has something to look through.
    ZTDb::SetTraceLevel(ZTDb::kTraceOps);
    DbPtr db = Connect("D=64");
    CursorPtr c = Cursor(*db);
    EXPECT_EQ(Count(*c, "SELECT 1 FROM dual"), 1);
    EXPECT_GE(m_log.Count("Request data ="), 2) << m_log.All();
    // "manager" in hex: the login request shows its header only.
    EXPECT_EQ(m_log.Count("6D 61 6E 61 67 65 72"), 0);
    // "SELECT" in hex.
    EXPECT_GE(m_log.Count("53 45 4C 45 43 54"), 1);
    // Statements of password changes run with bind texts hidden: no dump then.
    m_log.lines.clear();
    // The connection keeps its D=64, so the changed level alone has to stop the dump.
    ZTDb::SetTraceLevel(ZTDb::kTraceNoBinds);
    EXPECT_EQ(Count(*c, "SELECT 2 FROM dual"), 2);
    EXPECT_EQ(m_log.Count("Request data ="), 0) << m_log.All();
}

// --- the cipher ---

class HttpDbPlainGatewayTest : public GatewayTest {
protected:
    // The gateway runs without the cipher here, while a client enciphers unless its connection
    // text says C=0.
    std::vector<std::string> GatewayArgs() const override { return {"--cipher", "off"}; }
};

// The reverse of PlainLoginRefusedByTheGatewayIsRepeatedEnciphered: a client set to encipher must
// fail rather than give the cipher up, because a second login in plain text would show the
// password.
TEST_F(HttpDbPlainGatewayTest, LoginIsNotRepeatedInTheClear) {
    int32_t rc = 0;
    DbPtr db = Connect(std::string(), &rc);
    EXPECT_EQ(rc, ZTErr::DB_PROTOERR);
    EXPECT_FALSE(db->IsConnected());
    // The gateway could read none of it: the password never travelled without the cipher.
    EXPECT_EQ(m_gateway.Stat("unreadable"), 1);
    EXPECT_EQ(m_gateway.Stat("logins"), 0);
}

TEST_F(HttpDbPlainGatewayTest, PlainClientTalksToPlainGateway) {
    DbPtr db = Connect("C=0");
    CursorPtr c = Cursor(*db);
    EXPECT_EQ(Count(*c, "SELECT 7 FROM dual"), 7);
    EXPECT_EQ(m_gateway.Stat("plain-logins"), 1);
}

// C=0 is only the client's first choice. The plain login counts as the one unreadable request, the
// enciphered repeat as the one login, and the connection stays enciphered from then on.
TEST_F(HttpDbTest, PlainLoginRefusedByTheGatewayIsRepeatedEnciphered) {
    DbPtr db = Connect("C=0");
    EXPECT_TRUE(db->IsConnected());
    EXPECT_TRUE(db->IsEncrypted());
    EXPECT_EQ(m_log.Count("Encryption switched"), 1) << m_log.All();
    EXPECT_EQ(m_gateway.Stat("unreadable"), 1);
    EXPECT_EQ(m_gateway.Stat("logins"), 1);
}

class HttpDbKeyTest : public GatewayTest {
protected:
    static constexpr const char *kKey = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFG";
    std::vector<std::pair<std::string, std::string>> GatewayEnv() const override {
        return {{"VESK_DBGATEWAY_KEY", kKey}};
    }
};

// The first login runs before the client has the key and must fail with a protocol error; the
// second differs only in the override set in between, so the key alone explains its success.
TEST_F(HttpDbKeyTest, KeyIsASettingOnBothSides) {
    int32_t rc = 0;
    DbPtr stranger = Connect(std::string(), &rc);
    EXPECT_EQ(rc, ZTErr::DB_PROTOERR);
    psys::SetSettingOverride("DBGATEWAY_KEY", kKey);
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    EXPECT_EQ(Count(*c, "SELECT 3 FROM dual"), 3);
}

} // namespace http_db_test
