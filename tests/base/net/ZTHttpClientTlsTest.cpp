/*
 * Drives ZTHttpClient and ZTSocket over TLS against local test servers and compares return codes,
 * error details and what the servers saw. Requests go out directly or through a CONNECT proxy, and
 * ReadBody drains each answer that a test goes on to compare. In the HttpsClientTest cases the
 * fixture sets up trust in the test CA; the HttpsVerificationTest cases set up their own. Trust
 * settings have to be in place before the client connects and stay until the case ends. A refused
 * certificate is judged from two sides: the client's error, and a server that received no request.
 */
#include "base/net/ZTHttpClient.h"

#include "tests/base/net/NetTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTSocket.h"
#include "platform/sys/Settings.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace zt_http_client_tls_test {

using namespace nettest;

constexpr int32_t GET = ZTHttpClient::METHOD_GET;

// Collects the answer of the last successful Request until Read returns a negative number. End of
// body and a read error look alike here, so a failure shows up as a body that is too short.
// Reading to the end also finishes one answer before the next request uses the same connection.
std::string ReadBody(ZTHttpClient &client) {
    HttpReader reader(client);
    std::string body;
    char buffer[1000];
    for (int16_t n; (n = reader.Read(buffer, sizeof(buffer))) >= 0;)
        body.append(buffer, static_cast<size_t>(n));
    return body;
}

// Puts the request target in the body, so an answer can be matched to its request: "/one" comes
// back as "secure /one".
std::string EchoTarget(const ServerRequest &request) {
    return Response(200, "OK", "secure " + request.target);
}

// Members are built in the order trust, handler, client and destroyed in reverse, so the handler
// and the trust setting outlive the client. The servers are locals of the test bodies and end
// before the client does.
class HttpsClientTest : public ::testing::Test {
protected:
    TrustTestCa trust;
    RecordingHandler handler;
    ZTHttpClient client;
};

TEST_F(HttpsClientTest, VerifiedServerServesSeveralRequestsOnOneConnection) {
    HttpServer server(EchoTarget, TestPki::Get().LocalhostServer());
    // The 1 selects TLS; the empty proxy host with port 0 means a direct connection.
    ASSERT_EQ(client.SetConnection(1, "localhost", server.Port(), "", 0, 5), 0);
    for (const char *path : {"/one", "/two"}) {
        ASSERT_EQ(client.Request(GET, path, 0, nullptr), 0) << handler.Detail(ZTErr::ZTNET_CONNREFUSED);
        EXPECT_EQ(ReadBody(client), std::string("secure ") + path);
    }
    // Two answered requests but a single accept: the second request reused the TLS connection.
    EXPECT_EQ(server.Accepted(), 1);
    // The whole head is compared, so with a null header any field besides Host would fail the
    // test.
    EXPECT_EQ(server.Requests()[0].head, "GET /one HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

TEST_F(HttpsClientTest, ServerWithTheWrongNameIsRefused) {
    HttpServer server(EchoTarget, TestPki::Get().WrongNameServer());
    ASSERT_EQ(client.SetConnection(1, "localhost", server.Port(), "", 0, 5), 0);
    // A failed certificate check returns the same code as a refused TCP connection; only the
    // detail text tells them apart.
    EXPECT_EQ(client.Request(GET, "/", 1, nullptr), ZTErr::ZTNET_CONNREFUSED);
    std::string detail = handler.Detail(ZTErr::ZTNET_CONNREFUSED);
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(detail.rfind("Error SSL Connect (", 0), 0u) << detail;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpsClientTest, ProxyTunnelsTlsEndToEndAndKeepsItsCredentialsToItself) {
    // The same text serves as what the proxy demands and as what the client is given to send.
    const std::string credentials = "Basic dXNlcjpwdw==";
    HttpServer origin(EchoTarget, TestPki::Get().LocalhostServer());
    TestProxy proxy(credentials);
    // Without request tracing the handler would not hold the CONNECT head that the checks at the
    // end search for.
    client.SetTraceFlags(ZTHttpTraceRequest);
    ASSERT_EQ(client.SetConnection(1, "localhost", origin.Port(), "127.0.0.1", proxy.Port(), 5), 0);
    ZTHttpHeader header;
    header.Set("Proxy-Authorization", credentials.c_str());
    header.Set("X-Caller", "1");
    for (const char *path : {"/secure", "/again"}) {
        ASSERT_EQ(client.Request(GET, path, 0, &header), 0) << handler.All();
        EXPECT_EQ(ReadBody(client), std::string("secure ") + path);
    }

    // Two requests but one CONNECT: the tunnel stays up and is used again.
    std::vector<ServerRequest> tunnel = proxy.Requests();
    ASSERT_EQ(tunnel.size(), 1u);
    const std::string authority = "localhost:" + std::to_string(origin.Port());
    EXPECT_EQ(tunnel[0].line, "CONNECT " + authority + " HTTP/1.1");
    EXPECT_EQ(tunnel[0].Field("Host"), authority);
    EXPECT_EQ(tunnel[0].Field("Proxy-Authorization"), credentials);
    // Of the caller's fields only the proxy's own reaches the proxy in clear; X-Caller travels
    // inside the tunnel.
    EXPECT_FALSE(tunnel[0].HasField("X-Caller"));

    std::vector<ServerRequest> served = origin.Requests();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0].line, "GET /secure HTTP/1.1");
    EXPECT_EQ(served[0].Field("Host"), "localhost");
    EXPECT_EQ(served[0].Field("X-Caller"), "1");
    // The reverse holds for the origin: it gets X-Caller but never sees the proxy's credentials.
    EXPECT_FALSE(served[0].HasField("Proxy-Authorization"));
    EXPECT_EQ(origin.Accepted(), 1);
    EXPECT_EQ(client.GetConnectCount(), 1);

    const std::string trace = handler.All();
    EXPECT_NE(trace.find("CONNECT " + authority), std::string::npos);
    // The trace keeps the scheme word and masks the rest. The proxy received the full value, so
    // masking touches the trace and not the bytes sent.
    EXPECT_NE(trace.find("Proxy-Authorization: Basic ****"), std::string::npos);
    EXPECT_EQ(trace.find("dXNlcjpwdw=="), std::string::npos);
}

TEST_F(HttpsClientTest, ProxyRefusalAndAnUnverifiedServerBehindTheProxyFail) {
    HttpServer origin(EchoTarget, TestPki::Get().LocalhostServer());
    TestProxy proxy("Basic dXNlcjpwdw==");
    ASSERT_EQ(client.SetConnection(1, "localhost", origin.Port(), "127.0.0.1", proxy.Port(), 5), 0);
    // No Proxy-Authorization is passed, so the proxy answers the CONNECT with 407. Request turns
    // that into ZTHTTP_HTTPERROR, and the status code stays readable afterwards.
    EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_EQ(client.GetStatusCode(), 407);
    EXPECT_EQ(handler.Detail(ZTErr::ZTHTTP_HTTPERROR), "407 Proxy Authentication Required");
    // After a refused CONNECT the socket is closed, and the origin never sees a connection.
    EXPECT_FALSE(client.GetSocket().IsOpen());
    EXPECT_EQ(origin.Accepted(), 0);

    // The certificate checked is the server's, not the proxy's.
    HttpServer wrongName(EchoTarget, TestPki::Get().WrongNameServer());
    // Built without credentials, this proxy lets the CONNECT through, so the failure below comes
    // from the TLS handshake inside the tunnel.
    TestProxy open;
    ASSERT_EQ(client.SetConnection(1, "localhost", wrongName.Port(), "127.0.0.1", open.Port(), 5), 0);
    EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTNET_CONNREFUSED);
    EXPECT_NE(handler.Detail(ZTErr::ZTNET_CONNREFUSED).find("hostname mismatch"), std::string::npos);
    EXPECT_TRUE(wrongName.Requests().empty());
}


// The settings of a case, cleared again at its end.
class TrustSettings {
public:
    // A null noVerify or an empty caFile leaves that setting alone. "0" is therefore a case of its
    // own: the setting is present but does not switch verification off.
    TrustSettings(const char *noVerify, const std::string &caFile) {
        if (noVerify)
            psys::SetSettingOverride("TLS_NO_VERIFY", noVerify);
        if (!caFile.empty())
            psys::SetSettingOverride("TLS_CA_FILE", caFile);
    }
    // Running in the destructor, this also happens when an ASSERT leaves the test early. It clears
    // the overrides and does not restore earlier ones, so two such objects must not overlap.
    ~TrustSettings() {
        psys::ClearSettingOverride("TLS_NO_VERIFY");
        psys::ClearSettingOverride("TLS_CA_FILE");
    }
};

TEST(HttpsVerificationTest, ASelfSignedServerIsRefusedUnlessTrustedOrTheTestSettingIsOn) {
    RecordingHandler handler;
    const std::string selfSigned = TestPki::Get().SelfSignedFile();
    struct Case {
        const char *name;
        const char *noVerify;
        std::string caFile;
        const char *host;
        bool accepted;
    };
    // The order matters: the last case repeats the first after the CA file cases, to show that
    // trust gained from a file does not outlast its setting.
    const Case cases[] = {
        {"by default", nullptr, "", "localhost", false},
        {"by default, by address", nullptr, "", "127.0.0.1", false},
        {"setting other than 1", "0", "", "localhost", false},
        {"another CA trusted", nullptr, TestPki::Get().CaFile(), "localhost", false},
        {"test setting", "1", "", "localhost", true},
        {"test setting, by address", "1", "", "127.0.0.1", true},
        {"certificate as CA file", nullptr, selfSigned, "localhost", true},
        {"certificate as CA file, by address", nullptr, selfSigned, "127.0.0.1", true},
        // The CA file is read again when it changes: the first case's refusal holds again.
        {"by default after the CA file", nullptr, "", "localhost", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the client connects and, being declared first, cleared only after client and
        // server are gone.
        TrustSettings settings(c.noVerify, c.caFile);
        HttpServer server(EchoTarget, TestPki::Get().SelfSignedServer());
        // A new client for each case, so no connection accepted under earlier settings can be
        // reused.
        ZTHttpClient client;
        ASSERT_EQ(client.SetConnection(1, c.host, server.Port(), "", 0, 5), 0);
        const int32_t rc = client.Request(GET, "/self", 0, nullptr);
        if (c.accepted) {
            ASSERT_EQ(rc, 0) << handler.Detail(ZTErr::ZTNET_CONNREFUSED);
            EXPECT_EQ(ReadBody(client), "secure /self");
        } else {
            EXPECT_EQ(rc, ZTErr::ZTNET_CONNREFUSED);
            EXPECT_NE(handler.Detail(ZTErr::ZTNET_CONNREFUSED).find("VERIFY: self-signed certificate"),
                      std::string::npos)
                << handler.Detail(ZTErr::ZTNET_CONNREFUSED);
            EXPECT_TRUE(server.Requests().empty()) << "nothing is sent to a server that did not verify";
        }
    }
}

TEST(HttpsVerificationTest, SocketsOfSeveralThreadsShareTheVerifyingContext) {
    // No error handler here: the handlers of the tests record from one thread only.
    TrustTestCa trust;
    LoopbackServer verified(
        [](ServerConn &conn) {
            std::string ping;
            if (conn.ReadExact(4, ping))
                conn.Write("pong");
        },
        TestPki::Get().LocalhostServer());
    LoopbackServer untrusted([](ServerConn &) {}, TestPki::Get().UntrustedServer());
    // Each thread writes only its own element and the vector is never resized, so no lock is
    // needed. The -1 marks a slot that no thread filled.
    std::vector<int32_t> results(8, -1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        // i is captured by value because the loop goes on changing it; the rest may go by
        // reference since the threads are joined before those locals end.
        threads.emplace_back([&, i] {
            ZTSocket socket;
            // Even threads meet the trusted server and odd ones the untrusted, so successful and
            // failing handshakes run side by side, four of each.
            const bool good = i % 2 == 0;
            socket.SetConnection(1, "localhost", good ? verified.Port() : untrusted.Port(), 10, 0);
            int32_t rc = socket.Connect();
            uint32_t sent = 0;
            char answer[4] = {};
            uint32_t got = 0;
            if (rc == 0)
                rc = socket.Send("ping", 4, sent);
            if (rc == 0)
                rc = socket.Receive(answer, sizeof answer, got);
            results[i] = rc == 0 && std::string(answer, got) == "pong" ? 0 : rc;
        });
    }
    // The results are read only after every thread has ended, and the checks run on the main
    // thread.
    for (std::thread &t : threads)
        t.join();
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], i % 2 == 0 ? 0 : ZTErr::ZTNET_CONNREFUSED) << i;
}

} // namespace zt_http_client_tls_test
