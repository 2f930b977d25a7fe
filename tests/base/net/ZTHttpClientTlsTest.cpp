#include "base/net/ZTHttpClient.h"

#include "tests/base/net/NetTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "base/net/HttpReader.h"

#include <gtest/gtest.h>

namespace zt_http_client_tls_test {

using namespace nettest;

constexpr int32_t GET = ZTHttpClient::METHOD_GET;

std::string ReadBody(ZTHttpClient &client) {
    HttpReader reader(client);
    std::string body;
    char buffer[1000];
    for (int16_t n; (n = reader.Read(buffer, sizeof(buffer))) >= 0;)
        body.append(buffer, static_cast<size_t>(n));
    return body;
}

std::string EchoTarget(const ServerRequest &request) {
    return Response(200, "OK", "secure " + request.target);
}

class HttpsClientTest : public ::testing::Test {
protected:
    TrustTestCa trust;
    RecordingHandler handler;
    ZTHttpClient client;
};

TEST_F(HttpsClientTest, VerifiedServerServesSeveralRequestsOnOneConnection) {
    HttpServer server(EchoTarget, TestPki::Get().LocalhostServer());
    ASSERT_EQ(client.SetConnection(1, "localhost", server.Port(), "", 0, 5), 0);
    for (const char *path : {"/one", "/two"}) {
        ASSERT_EQ(client.Request(GET, path, 0, nullptr), 0) << handler.Detail(ZTErr::ZTNET_CONNREFUSED);
        EXPECT_EQ(ReadBody(client), std::string("secure ") + path);
    }
    EXPECT_EQ(server.Accepted(), 1);
    EXPECT_EQ(server.Requests()[0].head, "GET /one HTTP/1.1\r\nHost: localhost\r\n\r\n");
}

TEST_F(HttpsClientTest, ServerWithTheWrongNameIsRefused) {
    HttpServer server(EchoTarget, TestPki::Get().WrongNameServer());
    ASSERT_EQ(client.SetConnection(1, "localhost", server.Port(), "", 0, 5), 0);
    EXPECT_EQ(client.Request(GET, "/", 1, nullptr), ZTErr::ZTNET_CONNREFUSED);
    std::string detail = handler.Detail(ZTErr::ZTNET_CONNREFUSED);
    EXPECT_EQ(detail.rfind("Error SSL Connect (", 0), 0u) << detail;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpsClientTest, ProxyTunnelsTlsEndToEndAndKeepsItsCredentialsToItself) {
    const std::string credentials = "Basic dXNlcjpwdw==";
    HttpServer origin(EchoTarget, TestPki::Get().LocalhostServer());
    TestProxy proxy(credentials);
    client.SetTraceFlags(ZTHttpTraceRequest);
    ASSERT_EQ(client.SetConnection(1, "localhost", origin.Port(), "127.0.0.1", proxy.Port(), 5), 0);
    ZTHttpHeader header;
    header.Set("Proxy-Authorization", credentials.c_str());
    header.Set("X-Caller", "1");
    for (const char *path : {"/secure", "/again"}) {
        ASSERT_EQ(client.Request(GET, path, 0, &header), 0) << handler.All();
        EXPECT_EQ(ReadBody(client), std::string("secure ") + path);
    }

    std::vector<ServerRequest> tunnel = proxy.Requests();
    ASSERT_EQ(tunnel.size(), 1u);
    const std::string authority = "localhost:" + std::to_string(origin.Port());
    EXPECT_EQ(tunnel[0].line, "CONNECT " + authority + " HTTP/1.1");
    EXPECT_EQ(tunnel[0].Field("Host"), authority);
    EXPECT_EQ(tunnel[0].Field("Proxy-Authorization"), credentials);
    EXPECT_FALSE(tunnel[0].HasField("X-Caller"));

    std::vector<ServerRequest> served = origin.Requests();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0].line, "GET /secure HTTP/1.1");
    EXPECT_EQ(served[0].Field("Host"), "localhost");
    EXPECT_EQ(served[0].Field("X-Caller"), "1");
    EXPECT_FALSE(served[0].HasField("Proxy-Authorization"));
    EXPECT_EQ(origin.Accepted(), 1);
    EXPECT_EQ(client.GetConnectCount(), 1);

    const std::string trace = handler.All();
    EXPECT_NE(trace.find("CONNECT " + authority), std::string::npos);
    EXPECT_NE(trace.find("Proxy-Authorization: Basic ****"), std::string::npos);
    EXPECT_EQ(trace.find("dXNlcjpwdw=="), std::string::npos);
}

TEST_F(HttpsClientTest, ProxyRefusalAndAnUnverifiedServerBehindTheProxyFail) {
    HttpServer origin(EchoTarget, TestPki::Get().LocalhostServer());
    TestProxy proxy("Basic dXNlcjpwdw==");
    ASSERT_EQ(client.SetConnection(1, "localhost", origin.Port(), "127.0.0.1", proxy.Port(), 5), 0);
    EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_EQ(client.GetStatusCode(), 407);
    EXPECT_EQ(handler.Detail(ZTErr::ZTHTTP_HTTPERROR), "407 Proxy Authentication Required");
    EXPECT_FALSE(client.GetSocket().IsOpen());
    EXPECT_EQ(origin.Accepted(), 0);

    // The certificate checked is the server's, not the proxy's.
    HttpServer wrongName(EchoTarget, TestPki::Get().WrongNameServer());
    TestProxy open;
    ASSERT_EQ(client.SetConnection(1, "localhost", wrongName.Port(), "127.0.0.1", open.Port(), 5), 0);
    EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTNET_CONNREFUSED);
    EXPECT_NE(handler.Detail(ZTErr::ZTNET_CONNREFUSED).find("hostname mismatch"), std::string::npos);
    EXPECT_TRUE(wrongName.Requests().empty());
}

} // namespace zt_http_client_tls_test
