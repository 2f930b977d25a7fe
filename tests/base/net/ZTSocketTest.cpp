/*
 * Exercises ZTSocket against loopback servers, first over plain TCP and then over TLS, covering
 * its life from SetConnection through Connect, Send, Receive and CheckConnection to Close. Each
 * server runs a small script for its connections, and the tests compare the client's codes, byte
 * counts and open state. A close by the peer or a time-out closes the socket, and operations after
 * that report a broken connection. RecordingHandler keeps the error details, which separate causes
 * that share one code. The TLS tests add trust in the test CA, which two of them remove or replace
 * on purpose.
 */
#include "base/net/ZTSocket.h"

#include "tests/base/net/NetTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace zt_socket_test {

using namespace nettest;

// Answers "ping" with "pong" until the peer closes.
void Echo(ServerConn &conn) {
    // A wrong message gets four bytes back as well, so a test sees a mismatch instead of waiting
    // for an answer.
    std::string data;
    while (conn.ReadExact(4, data))
        conn.Write(data == "ping" ? "pong" : "????");
}

// Gathers data until count bytes have arrived or Receive fails, since one Receive may bring only
// part of an answer. On failure it returns what came so far and leaves the code in rc. The result
// can be longer than count, because each call takes up to 256 bytes.
std::string ReceiveAll(ZTSocket &socket, size_t count, int32_t &rc) {
    std::string out;
    char buffer[256];
    rc = 0;
    while (out.size() < count) {
        uint32_t got = 0;
        rc = socket.Receive(buffer, sizeof(buffer), got);
        if (rc != 0)
            break;
        out.append(buffer, got);
    }
    return out;
}

// The handler is a member, so it outlives the sockets that the test bodies create as locals.
class SocketTest : public ::testing::Test {
protected:
    RecordingHandler handler;
};

TEST_F(SocketTest, PlainConnectionCarriesDataToDottedAndNamedHosts) {
    LoopbackServer server(Echo);
    for (const char *host : {"127.0.0.1", "localhost"}) {
        ZTSocket socket;
        ASSERT_EQ(socket.SetConnection(0, host, server.Port(), 5, 0), 0);
        // SetConnection only records the target; the connection is made by Connect.
        EXPECT_FALSE(socket.IsOpen());
        ASSERT_EQ(socket.Connect(), 0) << host;
        EXPECT_TRUE(socket.IsOpen());
        EXPECT_GT(socket.GetSendBlock(), 0u);
        EXPECT_GT(socket.GetReceiveBlock(), 0u);
        uint32_t sent = 0;
        ASSERT_EQ(socket.Send("ping", 4, sent), 0);
        EXPECT_EQ(sent, 4u);
        int32_t rc = 0;
        EXPECT_EQ(ReceiveAll(socket, 4, rc), "pong");
        EXPECT_EQ(socket.CheckConnection(), 0);
        EXPECT_EQ(socket.Close(), 0);
        EXPECT_FALSE(socket.IsOpen());
        // A second Close on a closed socket succeeds too, so callers need not track the state.
        EXPECT_EQ(socket.Close(), 0);
    }
}

TEST_F(SocketTest, UnresolvableNamesFailAsUnknownServer) {
    // One number above 255 makes the text a name, which has to be looked up.
    for (const char *host : {"127.0.0.256", "no-such-host.invalid"}) {
        ZTSocket socket;
        socket.SetConnection(0, host, 80, 2, 0);
        EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_HOSTUNKNOWN) << host;
        EXPECT_FALSE(socket.IsOpen());
    }
}

TEST_F(SocketTest, RefusedConnectionLeavesTheErrorNumberAndCanBeRetried) {
    ZTSocket socket;
    socket.SetConnection(0, "127.0.0.1", ClosedPort(), 2, 0);
    EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_CONNREFUSED);
    // The detail is the system's error number in brackets, for example "(111)" on Linux.
    EXPECT_EQ(handler.Detail(ZTErr::ZTNET_CONNREFUSED), "(" + std::to_string(ECONNREFUSED) + ")");
    EXPECT_FALSE(socket.IsOpen());
    // A failed Connect leaves the object usable: the second try goes through the same steps and
    // gives the same code.
    EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_CONNREFUSED);
    // Preset to 7 to show that a failing Send resets the count to 0.
    uint32_t sent = 7;
    EXPECT_EQ(socket.Send("x", 1, sent), ZTErr::ZTNET_CONNBROKEN);
    EXPECT_EQ(sent, 0u);
}

TEST_F(SocketTest, PeerCloseIsFoundByTheCheckAndBySendAndReconnectWorks) {
    LoopbackServer server([](ServerConn &conn) {
        std::string data;
        if (conn.ReadExact(4, data) && data == "ping")
            conn.Write("pong");
        conn.Close();
    });
    ZTSocket socket;
    socket.SetConnection(0, "localhost", server.Port(), 5, 0);
    // The second round connects the same object again without a new SetConnection, so the target
    // must survive the close.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(socket.Connect(), 0);
        uint32_t sent = 0;
        ASSERT_EQ(socket.Send("ping", 4, sent), 0);
        int32_t rc = 0;
        EXPECT_EQ(ReceiveAll(socket, 4, rc), "pong");
        // The peer's close makes the socket readable. Without this wait the check could run before
        // the close has arrived and report a healthy connection.
        ASSERT_TRUE(WaitReadable(socket.GetNativeHandle()));
        if (round == 0) {
            // The check that discovers the close reports ZTNET_CLOSED and closes the socket; the
            // next one finds no connection and reports ZTNET_CONNBROKEN.
            EXPECT_EQ(socket.CheckConnection(), ZTErr::ZTNET_CLOSED);
            EXPECT_FALSE(socket.IsOpen());
            EXPECT_EQ(socket.CheckConnection(), ZTErr::ZTNET_CONNBROKEN);
        } else {
            // Send runs the same check first.
            EXPECT_EQ(socket.Send("ping", 4, sent), ZTErr::ZTNET_CLOSED);
            EXPECT_FALSE(socket.IsOpen());
        }
    }
    EXPECT_EQ(server.Accepted(), 2);
}

TEST_F(SocketTest, ReceiveOfZeroBytesMeansClosedByServer) {
    LoopbackServer server([](ServerConn &conn) { conn.Close(); });
    ZTSocket socket;
    socket.SetConnection(0, "127.0.0.1", server.Port(), 5, 0);
    ASSERT_EQ(socket.Connect(), 0);
    char buffer[16];
    // Starts at 9, so the 0 expected below must have been written by Receive.
    uint32_t got = 9;
    EXPECT_EQ(socket.Receive(buffer, sizeof(buffer), got), ZTErr::ZTNET_CLOSED);
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(socket.IsOpen());
}

TEST_F(SocketTest, ReceiveTimesOutAndClosesTheConnection) {
    // The server stays connected but never sends, so only the time-out can end the Receive.
    LoopbackServer server([](ServerConn &conn) { conn.ReadToEnd(); });
    ZTSocket socket;
    socket.SetConnection(0, "127.0.0.1", server.Port(), 0, 200);
    ASSERT_EQ(socket.Connect(), 0);
    char buffer[16];
    uint32_t got = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(socket.Receive(buffer, sizeof(buffer), got), ZTErr::ZTNET_TIMEOUT);
    // The limit is 200 milliseconds; 3 seconds leaves room for a slow machine and still catches a
    // time-out taken as far longer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(socket.IsOpen());
}

TEST_F(SocketTest, ConnectionsSendWithoutDelayAndTakeWaitingBytesAtOnce) {
    // A request's short last segment must not wait for the peer's delayed acknowledgement.
    LoopbackServer server([](ServerConn &conn) {
        std::string ping;
        if (conn.ReadExact(4, ping))
            conn.Write(std::string(200000, 'x'));
        // Holds the connection open until the client is done, so the close does not mix with the
        // data.
        conn.ReadToEnd();
    });
    // 0 seconds means no time-out at all, the case in which a Receive that waits too long would
    // hang for good.
    for (uint16_t seconds : {uint16_t(0), uint16_t(5)}) {
        ZTSocket socket;
        socket.SetConnection(0, "127.0.0.1", server.Port(), seconds, 0);
        ASSERT_EQ(socket.Connect(), 0);
        int noDelay = 0;
        socklen_t length = sizeof(noDelay);
        ASSERT_EQ(getsockopt(socket.GetNativeHandle(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
        EXPECT_NE(noDelay, 0) << seconds;
        uint32_t sent = 0;
        ASSERT_EQ(socket.Send("ping", 4, sent), 0);
        // With and without a time-out every byte arrives, in receives of any size.
        std::string received;
        // The buffer is larger than the whole answer of 200000 bytes, so a Receive that waited to
        // fill it would never return. It has to hand over what is there.
        std::vector<char> buffer(1 << 20);
        while (received.size() < 200000) {
            uint32_t got = 0;
            ASSERT_EQ(socket.Receive(buffer.data(), static_cast<uint32_t>(buffer.size()), got), 0) << seconds;
            // A success with no bytes would keep this loop running without progress.
            ASSERT_GT(got, 0u);
            received.append(buffer.data(), got);
        }
        EXPECT_EQ(received, std::string(200000, 'x')) << seconds;
    }
}

TEST_F(SocketTest, TimeoutSetsSocketOptionsAndLinger) {
    struct Case {
        uint16_t seconds;
        uint16_t milliseconds;
        long expectMs;
        int expectLinger; // 0 = off
    };
    // The time-out is the sum of both parts: 3 s and 250 ms give 3250 ms. Linger takes whole
    // seconds, so 3250 ms gives 3, while 500 ms is raised to 1 and not cut to 0. Zero in both
    // parts turns the time-out and linger off.
    const Case cases[] = {{0, 500, 500, 1}, {0, 0, 0, 0}, {3, 250, 3250, 3}};
    LoopbackServer server([](ServerConn &conn) { conn.ReadToEnd(); });
    for (const Case &c : cases) {
        ZTSocket socket;
        socket.SetConnection(0, "127.0.0.1", server.Port(), 9, 0);
        ASSERT_EQ(socket.Connect(), 0);
        // The socket was opened with 9 seconds, so the values read back below must come from this
        // call on the open connection.
        ASSERT_EQ(socket.SetTimeout(c.seconds, c.milliseconds), 0);
        EXPECT_EQ(socket.GetTimeoutSeconds(), c.seconds);
        EXPECT_EQ(socket.GetTimeoutMilliseconds(), c.milliseconds);
        int fd = socket.GetNativeHandle();
        // Sending and receiving must carry the same limit.
        for (int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
            timeval tv{};
            socklen_t length = sizeof(tv);
            ASSERT_EQ(getsockopt(fd, SOL_SOCKET, option, &tv, &length), 0);
            // The kernel keeps the time in clock ticks.
            EXPECT_NEAR(tv.tv_sec * 1000 + tv.tv_usec / 1000, c.expectMs, 10);
        }
        linger lin{};
        socklen_t length = sizeof(lin);
        ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_LINGER, &lin, &length), 0);
        EXPECT_EQ(lin.l_onoff != 0, c.expectLinger != 0);
        if (c.expectLinger) {
            EXPECT_EQ(lin.l_linger, c.expectLinger);
        }
    }
}

TEST_F(SocketTest, LocalHostNameIsTheSystemName) {
    ZTString name;
    ASSERT_EQ(ZTGetLocalHostName(name), 0);
    // Zeroed and passed with one byte less, so the name is terminated even if it is cut.
    char expected[256] = {0};
    gethostname(expected, sizeof(expected) - 1);
    EXPECT_STREQ(name.GetText(), expected);
}

// --- TLS ---------------------------------------------------------------------------------

class TlsSocketTest : public SocketTest {
protected:
    // Built after the base fixture's handler and destroyed before it, so trust is in place when
    // the test body starts.
    TrustTestCa trust;
};

TEST_F(TlsSocketTest, VerifiedServerCarriesDataByNameAndByAddress) {
    LoopbackServer server(Echo, TestPki::Get().LocalhostServer());
    // The certificate must verify for the name and for the address, since the host is checked in
    // the form given to SetConnection.
    for (const char *host : {"localhost", "127.0.0.1"}) {
        ZTSocket socket;
        socket.SetConnection(1, host, server.Port(), 5, 0);
        ASSERT_EQ(socket.Connect(), 0) << host << " " << handler.Detail(ZTErr::ZTNET_CONNREFUSED);
        EXPECT_TRUE(socket.IsOpen());
        // Checked right after the handshake, when the server has sent no data: an idle connection
        // must pass.
        EXPECT_EQ(socket.CheckConnection(), 0);
        uint32_t sent = 0;
        ASSERT_EQ(socket.Send("ping", 4, sent), 0);
        int32_t rc = 0;
        EXPECT_EQ(ReceiveAll(socket, 4, rc), "pong");
        EXPECT_EQ(socket.CheckConnection(), 0);
    }
}

TEST_F(TlsSocketTest, CertificatesThatDoNotVerifyFailTheConnect) {
    struct Case {
        const char *name;
        ssl_ctx_st *server;
        const char *verifyText;
    };
    const Case cases[] = {
        {"wrong host name", TestPki::Get().WrongNameServer(), "VERIFY: hostname mismatch"},
        {"untrusted CA", TestPki::Get().UntrustedServer(), "VERIFY: unable to get local issuer certificate"},
    };
    for (const Case &c : cases) {
        LoopbackServer server(Echo, c.server);
        ZTSocket socket;
        socket.SetConnection(1, "localhost", server.Port(), 5, 0);
        // Drops the lines of the previous case, so the alert searched for below belongs to this
        // handshake.
        handler.ClearLines();
        EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_CONNREFUSED) << c.name;
        EXPECT_FALSE(socket.IsOpen());
        std::string detail = handler.Detail(ZTErr::ZTNET_CONNREFUSED);
        // Both causes share the code and this prefix; the VERIFY text checked next tells them
        // apart.
        EXPECT_EQ(detail.rfind("Error SSL Connect (", 0), 0u) << detail;
        EXPECT_NE(detail.find(c.verifyText), std::string::npos) << detail;
        // The client tells the server why it gives up.
        EXPECT_FALSE(handler.LinesWith("SSL alert on write: fatal/").empty()) << handler.All();
    }
}

TEST_F(TlsSocketTest, WithoutTheTestCaTheSystemStoreAloneDoesNotTrustTheServer) {
    // Undoes the fixture's setting before Connect reads it. The server still uses the certificate
    // that verifies in the tests above, so only the missing trust can fail the connection.
    psys::ClearSettingOverride("TLS_CA_FILE");
    LoopbackServer server(Echo, TestPki::Get().LocalhostServer());
    ZTSocket socket;
    socket.SetConnection(1, "localhost", server.Port(), 5, 0);
    EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_CONNREFUSED);
}

TEST_F(TlsSocketTest, UnreadableCaFileFailsTlsButNotPlainConnections) {
    // Replaces the fixture's CA file with a path that cannot be read. A plain connection has no
    // need of the file and must still work.
    psys::SetSettingOverride("TLS_CA_FILE", "/nonexistent/ca.pem");
    LoopbackServer tls(Echo, TestPki::Get().LocalhostServer());
    LoopbackServer plain(Echo);
    ZTSocket plainSocket;
    ASSERT_EQ(plainSocket.SetConnection(0, "127.0.0.1", plain.Port(), 5, 0), 0);
    EXPECT_EQ(plainSocket.Connect(), 0);
    ZTSocket tlsSocket;
    tlsSocket.SetConnection(1, "localhost", tls.Port(), 5, 0);
    // The client's own setup fails here, not the server's certificate, hence ZTNET_INITERR and a
    // detail that names the file.
    EXPECT_EQ(tlsSocket.Connect(), ZTErr::ZTNET_INITERR);
    EXPECT_EQ(handler.Detail(ZTErr::ZTNET_INITERR), "Error SSL CA file (/nonexistent/ca.pem)");
}

TEST_F(TlsSocketTest, ProtocolsBelowTls12AreRefused) {
    LoopbackServer server(Echo, TestPki::Get().OldProtocolServer());
    ZTSocket socket;
    socket.SetConnection(1, "localhost", server.Port(), 5, 0);
    // A handshake without a common protocol version ends in the same code and detail prefix as a
    // failed verification.
    EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_CONNREFUSED);
    EXPECT_EQ(handler.Detail(ZTErr::ZTNET_CONNREFUSED).rfind("Error SSL Connect (", 0), 0u);
}

TEST_F(TlsSocketTest, EmptyHostAndPortZeroFailBeforeAnyTraffic) {
    LoopbackServer server(Echo, TestPki::Get().LocalhostServer());
    struct Case {
        const char *host;
        uint16_t port;
        const char *detail;
    };
    // Each case has one wrong value: the empty host comes with a working port, and port 0 with a
    // valid address.
    const Case cases[] = {{"", server.Port(), "Host name is empty"}, {"127.0.0.1", 0, "Port number is 0"}};
    for (const Case &c : cases) {
        ZTSocket socket;
        socket.SetConnection(1, c.host, c.port, 5, 0);
        EXPECT_EQ(socket.Connect(), ZTErr::ZTNET_INITERR);
        EXPECT_EQ(handler.Detail(ZTErr::ZTNET_INITERR), c.detail);
    }
    // No accept at all shows that the empty host was refused before a connection was opened to the
    // server.
    EXPECT_EQ(server.Accepted(), 0);
}

TEST_F(TlsSocketTest, PeerCloseAndTimeoutUnderTls) {
    LoopbackServer server(
        [](ServerConn &conn) {
            // The first four bytes choose the script: "bye!" gets an answer and then a close,
            // anything else gets silence on an open connection.
            std::string data;
            if (!conn.ReadExact(4, data))
                return;
            if (data == "bye!") {
                conn.Write("done");
                conn.Close();
            } else {
                conn.ReadToEnd();
            }
        },
        TestPki::Get().LocalhostServer());

    ZTSocket closing;
    closing.SetConnection(1, "localhost", server.Port(), 5, 0);
    ASSERT_EQ(closing.Connect(), 0);
    uint32_t sent = 0;
    ASSERT_EQ(closing.Send("bye!", 4, sent), 0);
    int32_t rc = 0;
    // Data sent before the close must still be delivered; only the next receive reports the close.
    EXPECT_EQ(ReceiveAll(closing, 4, rc), "done");
    EXPECT_EQ(ReceiveAll(closing, 1, rc), "");
    EXPECT_EQ(rc, ZTErr::ZTNET_CLOSED);
    EXPECT_FALSE(closing.IsOpen());

    ZTSocket waiting;
    waiting.SetConnection(1, "localhost", server.Port(), 0, 200);
    ASSERT_EQ(waiting.Connect(), 0);
    ASSERT_EQ(waiting.Send("wait", 4, sent), 0);
    // The empty text shows that nothing arrived before the 200 millisecond limit ran out.
    EXPECT_EQ(ReceiveAll(waiting, 1, rc), "");
    EXPECT_EQ(rc, ZTErr::ZTNET_TIMEOUT);
    EXPECT_FALSE(waiting.IsOpen());
}

TEST_F(TlsSocketTest, CheckFindsAServerThatClosedAnIdleTlsConnection) {
    LoopbackServer server(
        [](ServerConn &conn) {
            std::string data;
            // The result does not matter, as the server closes either way. Waiting for the four
            // bytes keeps the close from coming before the client has sent its message.
            conn.ReadExact(4, data);
            conn.Close();
        },
        TestPki::Get().LocalhostServer());
    ZTSocket socket;
    socket.SetConnection(1, "localhost", server.Port(), 5, 0);
    ASSERT_EQ(socket.Connect(), 0);
    uint32_t sent = 0;
    ASSERT_EQ(socket.Send("quit", 4, sent), 0);
    // Session tickets make the socket readable too; they must not count as a close.
    int32_t rc = 0;
    // The close arrives at some later moment, so the check is repeated until it stops returning 0.
    // rc keeps the first failure, which matters because another check after it would return
    // ZTNET_CONNBROKEN.
    EXPECT_TRUE(WaitUntil([&] { return (rc = socket.CheckConnection()) != 0; }));
    EXPECT_EQ(rc, ZTErr::ZTNET_CLOSED);
    EXPECT_FALSE(socket.IsOpen());
}

} // namespace zt_socket_test
