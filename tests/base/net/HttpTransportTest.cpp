// The HTTP client over a connection supplied by the caller: requests go to it and responses are
// read from its recorded bytes, delivered in small pieces so that every boundary is crossed.
#include "base/core/object/ZTErrors.h"
#include "base/net/HttpReader.h"
#include "base/net/ZTHttpClient.h"
#include "base/net/ZTSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

namespace http_transport_test {

class RecordedConnection : public ZTSocket {
public:
    RecordedConnection(std::string answer, size_t piece) : m_answer(std::move(answer)), m_piece(piece) {}

    int32_t Connect() override { return 0; }
    int32_t Close(int32_t) override { return 0; }
    int32_t Send(const void *data, uint32_t size, uint32_t &sentOut) override {
        sent.append(static_cast<const char *>(data), size);
        sentOut = size;
        return 0;
    }
    int32_t Receive(void *buffer, uint32_t size, uint32_t &receivedOut) override {
        receivedOut = 0;
        if (m_position >= m_answer.size())
            return ZTErr::ZTNET_CLOSED;
        const size_t n = std::min({static_cast<size_t>(size), m_piece, m_answer.size() - m_position});
        std::memcpy(buffer, m_answer.data() + m_position, n);
        m_position += n;
        receivedOut = static_cast<uint32_t>(n);
        return 0;
    }

    std::string sent;

private:
    std::string m_answer;
    size_t m_piece;
    size_t m_position = 0;
};

struct Case {
    const char *answer;
    int32_t finish;     // result of FinishRequest
    int32_t statusCode; // of the status line
    const char *body;
    int32_t readStatus; // of the reader at its end
};

TEST(HttpTransportTest, ResponsesAreReadFromTheSuppliedConnection) {
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 0, 200, "hello", 1},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n", 0, 200, "hello",
         1},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the close", 0, 200, "until the close", 1},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
         ZTErr::ZTHTTP_HTTPERROR, 404, "gone", 1},
        // A body cut short by the close is not passed off as complete: the read that meets the
        // close gives -1, so only the blocks before it ("hel" of "hello") came out.
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 0, 200, "hel", ZTErr::ZTNET_CLOSED},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n", 0, 200, "", ZTErr::ZTHTTP_CHUNKSTRUCT},
        {"garbage\r\n\r\n", ZTErr::ZTHTTP_INVALHEADER, 0, "", -1},
    };
    for (const Case &c : cases) {
        for (size_t piece : {size_t(1), size_t(7), size_t(100000)}) {
            SCOPED_TRACE(std::string(c.answer) + " in pieces of " + std::to_string(piece));
            RecordedConnection connection(c.answer, piece);
            ZTHttpClient client;
            client.SetTraceFlags(0);
            ASSERT_EQ(client.SetConnection(0, "recorded.invalid", 80, ZTString(), 0, 5), 0);
            client.SetTransport(&connection);
            ASSERT_EQ(
                client.InitRequest(ZTHttpClient::METHOD_GET, "/item?id=1", nullptr, nullptr, 0, nullptr, ZTString(), 0),
                0);
            EXPECT_EQ(connection.sent.rfind("GET /item?id=1 HTTP/1.1\r\n", 0), 0u) << connection.sent;
            EXPECT_EQ(client.FinishRequest(), c.finish);
            EXPECT_EQ(client.GetStatusCode(), c.statusCode);
            if (c.readStatus == -1)
                continue;
            HttpReader reader(client);
            std::string body;
            char block[3];
            int16_t n;
            while ((n = reader.Read(block, sizeof block)) > 0)
                body.append(block, static_cast<size_t>(n));
            EXPECT_EQ(body, c.body);
            EXPECT_EQ(reader.GetStatus(), c.readStatus);
            client.SetTransport(nullptr);
        }
    }
}

TEST(HttpTransportTest, LargeBlocksAreReadAcrossEveryBoundary) {
    // Reads far larger than the receive buffer go straight into the caller's block; whatever
    // the pieces, a read never takes bytes beyond its body.
    std::string data(70000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>('a' + i % 23);
    const std::string next = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnext";
    char size[16];
    std::snprintf(size, sizeof size, "%zx", data.size() - 1000);
    const std::string answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 70000\r\n\r\n" + data + next,
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(size) + "\r\n" +
            data.substr(0, data.size() - 1000) + "\r\n3e8\r\n" + data.substr(data.size() - 1000) + "\r\n0\r\n\r\n" +
            next,
    };
    for (const std::string &answer : answers) {
        for (size_t piece : {size_t(1000), size_t(8192), size_t(100000)}) {
            SCOPED_TRACE(answer.substr(0, 40) + " in pieces of " + std::to_string(piece));
            RecordedConnection connection(answer, piece);
            ZTHttpClient client;
            client.SetTraceFlags(0);
            ASSERT_EQ(client.SetConnection(0, "recorded.invalid", 80, ZTString(), 0, 5), 0);
            client.SetTransport(&connection);
            ASSERT_EQ(client.Request(ZTHttpClient::METHOD_GET, "/big", 0, nullptr), 0);
            HttpReader reader(client);
            std::string body;
            std::vector<char> block(50000);
            int32_t n;
            while ((n = reader.ReadBlock(block.data(), static_cast<int32_t>(block.size()))) > 0)
                body.append(block.data(), static_cast<size_t>(n));
            EXPECT_TRUE(body == data) << body.size();
            EXPECT_EQ(reader.GetStatus(), 1);
            // The bytes after the body are still there, in order, for whatever reads next.
            std::string rest;
            char raw[5000];
            int16_t got;
            while ((got = client.Read(raw, sizeof raw)) > 0)
                rest.append(raw, static_cast<size_t>(got));
            EXPECT_EQ(rest, next);
            client.SetTransport(nullptr);
        }
    }
}

} // namespace http_transport_test
