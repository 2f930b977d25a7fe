// The stand-in gateway's defences against clients that send bad lengths, huge chunks, nothing at
// all, or open too many connections; spoken to with raw sockets on loopback.
#include "tests/db/remote/RemoteTestSupport.h"

#include <poll.h>

namespace gateway_limits_test {

using remotetest::GatewayTest;

// Longest the test waits for any answer; a gateway that never answers fails instead of hanging.
constexpr int kGuardSeconds = 10;

class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        timeval guard{kGuardSeconds, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        connected_ = connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawClient() { Close(); }

    bool Connected() const { return connected_; }
    void Close() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

    bool Send(const std::string &data) {
        return send(fd_, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
    }

    // Everything until the peer closes; `closed` is false when the guard ran out first.
    std::string ReadToClose(bool &closed) {
        std::string all;
        char block[4096];
        for (;;) {
            const ssize_t n = recv(fd_, block, sizeof block, 0);
            if (n > 0) {
                all.append(block, static_cast<size_t>(n));
                continue;
            }
            closed = n == 0 || errno == ECONNRESET;
            return all;
        }
    }

    // One answer on a kept connection: its status line, empty when none came.
    std::string ReadResponse() {
        for (;;) {
            const size_t end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                size_t length = 0;
                const size_t at = buffer_.find("Content-Length: ");
                if (at != std::string::npos && at < end)
                    length = std::stoul(buffer_.substr(at + 16));
                if (buffer_.size() >= end + 4 + length) {
                    const std::string status = buffer_.substr(0, buffer_.find("\r\n"));
                    buffer_.erase(0, end + 4 + length);
                    return status;
                }
            }
            char block[4096];
            const ssize_t n = recv(fd_, block, sizeof block, 0);
            if (n <= 0)
                return std::string();
            buffer_.append(block, static_cast<size_t>(n));
        }
    }

    // Whether the peer has closed, looking without waiting.
    bool PeerClosed() {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0)
            return false;
        char byte;
        const ssize_t n = recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

std::string StatsRequest() {
    return "POST /__control HTTP/1.1\r\nHost: localhost\r\nContent-Length: 5\r\n\r\nstats";
}

int CountOf(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class GatewayLimitsTest : public GatewayTest {};

TEST_F(GatewayLimitsTest, BadLengthIsRefusedAndTheConnectionClosed) {
    // Each would otherwise let the body be read as a request of its own.
    const char *const headers[] = {
        "Content-Length: abc\r\n",
        "Content-Length: -5\r\n",
        "Content-Length: 12abc\r\n",
        "Content-Length: +5\r\n",
        "Content-Length: \r\n",
        "Content-Length: 99999999999999999999\r\n",
        "Content-Length: 5\r\nContent-Length: 6\r\n",
    };
    for (const char *header : headers) {
        SCOPED_TRACE(header);
        RawClient client(m_gateway.port);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(
            client.Send(std::string("POST / HTTP/1.1\r\nHost: localhost\r\n") + header + "\r\n" + StatsRequest()));
        bool closed = false;
        const std::string answer = client.ReadToClose(closed);
        EXPECT_TRUE(closed);
        EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer;
        EXPECT_EQ(CountOf(answer, "HTTP/1.1 "), 1) << answer;
    }
}

TEST_F(GatewayLimitsTest, BadOrHugeChunkSizeIsRefused) {
    // A size near 2^64 once wrapped the size check and left the gateway buffering without end.
    const char *const sizes[] = {"FFFFFFFFFFFFFFF8", "10000000000000010", "4000001", "zz", "-1"};
    for (const char *size : sizes) {
        SCOPED_TRACE(size);
        RawClient client(m_gateway.port);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send(std::string("POST / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n"
                                            "10\r\n0123456789abcdef\r\n") +
                                size + "\r\n0123456789abcdef"));
        bool closed = false;
        const std::string answer = client.ReadToClose(closed);
        EXPECT_TRUE(closed);
        EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer;
    }
}

TEST_F(GatewayLimitsTest, WellFormedBodiesAreStillServed) {
    RawClient client(m_gateway.port);
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(StatsRequest()));
    EXPECT_EQ(client.ReadResponse(), "HTTP/1.1 200 OK");
    ASSERT_TRUE(client.Send("POST /__control HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                            "2;ext=1\r\nst\r\n3\r\nats\r\n0\r\n\r\n"));
    EXPECT_EQ(client.ReadResponse(), "HTTP/1.1 200 OK");
}

class GatewayIdleTest : public GatewayTest {
protected:
    std::vector<std::pair<std::string, std::string>> GatewayEnv() const override {
        return {{"VESK_DBGATEWAY_IDLE_TIMEOUT_MS", "200"}};
    }
};

TEST_F(GatewayIdleTest, SilentConnectionIsClosed) {
    RawClient silent(m_gateway.port);
    ASSERT_TRUE(silent.Connected());
    bool closed = false;
    EXPECT_EQ(silent.ReadToClose(closed), "");
    EXPECT_TRUE(closed);

    // Between requests on a kept connection as well.
    RawClient kept(m_gateway.port);
    ASSERT_TRUE(kept.Connected());
    ASSERT_TRUE(kept.Send(StatsRequest()));
    EXPECT_EQ(kept.ReadResponse(), "HTTP/1.1 200 OK");
    closed = false;
    EXPECT_EQ(kept.ReadToClose(closed), "");
    EXPECT_TRUE(closed);
}

class GatewaySlowTest : public GatewayTest {
protected:
    std::vector<std::pair<std::string, std::string>> GatewayEnv() const override {
        return {{"VESK_DBGATEWAY_REQUEST_TIMEOUT_MS", "500"}};
    }
};

TEST_F(GatewaySlowTest, RequestTricklingInIsCutOff) {
    RawClient client(m_gateway.port);
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send("POST / HTTP/1.1\r\n"));
    // One header line every 50 ms keeps each read short but the request endless.
    bool closed = false;
    for (int i = 0; i < 200 && !closed; ++i) {
        if (!client.Send("X-Slow: " + std::to_string(i) + "\r\n"))
            closed = true;
        else
            closed = client.PeerClosed();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(closed);
}

class GatewayCapTest : public GatewayTest {
protected:
    std::vector<std::pair<std::string, std::string>> GatewayEnv() const override {
        return {{"VESK_DBGATEWAY_MAX_CONNECTIONS", "2"}};
    }
};

TEST_F(GatewayCapTest, ConnectionsBeyondTheCapGet503) {
    RawClient first(m_gateway.port);
    RawClient second(m_gateway.port);
    for (RawClient *c : {&first, &second}) {
        ASSERT_TRUE(c->Connected());
        ASSERT_TRUE(c->Send(StatsRequest()));
        ASSERT_EQ(c->ReadResponse(), "HTTP/1.1 200 OK");
    }

    // The answer comes at once, before any request.
    RawClient third(m_gateway.port);
    ASSERT_TRUE(third.Connected());
    bool closed = false;
    const std::string answer = third.ReadToClose(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer.rfind("HTTP/1.1 503 ", 0), 0u) << answer;

    // A place freed is a place for the next client (the gateway notices the close on its own time).
    first.Close();
    bool served = false;
    for (int i = 0; i < 200 && !served; ++i) {
        RawClient next(m_gateway.port);
        served = next.Send(StatsRequest()) && next.ReadResponse() == "HTTP/1.1 200 OK";
        if (!served)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(served);
    // The kept connection is still served.
    ASSERT_TRUE(second.Send(StatsRequest()));
    EXPECT_EQ(second.ReadResponse(), "HTTP/1.1 200 OK");
}

} // namespace gateway_limits_test
