/*
 * Drives a ZTHttpClient against small servers on the loopback address and checks both ends of each
 * exchange: what the server received, and the return code, status, body and trace lines on the
 * client's side. The fixture builds a new client and recording handler for each test. A test
 * starts a server, points the client at its port with Use, and then sends with Request, or with
 * InitRequest, a writer and FinishRequest. Only then can ReadBody fetch the answer. Tests that
 * loop over cases keep one client and call Use again for each new server, so they also cover
 * moving a used client to another host.
 */
#include "base/net/ZTHttpClient.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/io/file/ZTWPath.h"
#include "base/net/HttpReader.h"
#include "base/net/HttpWriter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "tests/base/net/NetTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace zt_http_client_test {

using namespace nettest;

constexpr int32_t GET = ZTHttpClient::METHOD_GET;
constexpr int32_t POST = ZTHttpClient::METHOD_POST;

// Only a negative count ends the loop, and it stands for the end of the body as well as for a
// failure. The reader's status tells them apart, so it is taken after the loop: 1 is a clean end,
// a ZTErr code a break.
std::string ReadBody(ZTHttpClient &client, int32_t *statusOut = nullptr) {
    HttpReader reader(client);
    std::string body;
    char buffer[1000];
    for (;;) {
        int16_t n = reader.Read(buffer, sizeof(buffer));
        if (n < 0)
            break;
        body.append(buffer, static_cast<size_t>(n));
    }
    if (statusOut)
        *statusOut = reader.GetStatus();
    return body;
}

// The letters repeat every 26 bytes, so swapped or shifted blocks show up in a comparison. 8192
// leaves a remainder of 2 when divided by 26, so the second block of 8192 bytes starts with 'c',
// not 'a'.
std::string Pattern(size_t size) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>('a' + i % 26);
    return data;
}

// Records what the client shows and cancels at the chosen call. The pinned clock moves on a
// second with every display, so that no update falls under the notifier's throttle.
class TestNotify : public ZTNotify {
public:
    // cancelAt counts displays from 1. The default 0 matches no call, since the list holds at
    // least one text by the time it is compared. The pinned clock is cleared by the destructor, so
    // the object has to live through the request it watches.
    explicit TestNotify(int cancelAt = 0) : m_cancelAt(cancelAt) { psys::SetTickMillisecondsOverride(m_clock); }
    ~TestNotify() override { psys::ClearTickMillisecondsOverride(); }
    int32_t Notify(const char *text, int16_t value) override {
        texts.emplace_back(text);
        values.push_back(value);
        m_clock += 1000;
        psys::SetTickMillisecondsOverride(m_clock);
        // A return of 1 asks the client to cancel. The text is stored before the comparison, so
        // the cancelling display is itself among the recorded ones.
        return static_cast<int>(texts.size()) == m_cancelAt ? 1 : 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    // Stays 0, so that a cancellation can come only from the result of Notify.
    int32_t WasCancelled() override { return 0; }

    std::vector<std::string> texts;
    std::vector<int16_t> values;

private:
    int m_cancelAt;
    uint32_t m_clock = 1000000;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Makes a direct connection: the first argument 0 means no TLS, and the empty proxy name with
    // port 0 means no proxy. The timeout is in seconds. A further call moves the client to another
    // server and puts it back into adapting its protocol.
    void Use(uint16_t port, uint16_t timeout = 5) {
        ASSERT_EQ(client.SetConnection(0, "127.0.0.1", port, "", 0, timeout), 0);
    }
    // Gives the part of each line after "socket send ", which is 12 characters long, so a traced
    // send of a full block comes out as "8192 bytes". The list stays empty unless
    // ZTHttpTraceSocket was set before the request.
    std::vector<std::string> SocketSends() const {
        std::vector<std::string> sends;
        for (const std::string &line : handler.LinesWith("socket send "))
            sends.push_back(line.substr(line.find("socket send ") + 12));
        return sends;
    }

    // Declared ahead of the client, so it is built first and destroyed last and is there for the
    // client's whole life.
    RecordingHandler handler;
    ZTHttpClient client;
};

TEST_F(HttpClientTest, GetWithoutHeaderSendsTheMinimalHeadAndReadsALengthBody) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", "hello"); });
    Use(server.Port());
    ASSERT_EQ(client.Request(GET, "/a/b?c=1", 0, nullptr), 0);
    ASSERT_EQ(server.Requests().size(), 1u);
    // Compared as a whole, so that any field the client adds by itself fails the test. Host
    // carries no port, although the server does not listen on port 80.
    EXPECT_EQ(server.Requests()[0].head, "GET /a/b?c=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(client.GetStatusCode(), 200);
    EXPECT_STREQ(client.GetReason().GetText(), "OK");
    EXPECT_STREQ(client.GetProtocolVersion().GetText(), "HTTP/1.1");
    EXPECT_TRUE(client.IsBodyPending());
    EXPECT_EQ(client.GetBodyLength(), 5);
    int32_t status = 0;
    EXPECT_EQ(ReadBody(client, &status), "hello");
    // 1 is the reader's status for a body read to its proper end. Reading that far also clears the
    // pending flag and the length, while the connection stays up for the next request.
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(client.IsBodyPending());
    EXPECT_EQ(client.GetBodyLength(), 0);
    EXPECT_TRUE(client.IsConnected());
}

// Sends six requests over one connection. Each framing must leave the stream exactly at the start
// of the next response: one byte too many or too few would be read as a bad status line by the
// request that follows.
TEST_F(HttpClientTest, KeepAliveCarriesEveryBodyFramingOverOneConnection) {
    const std::string chunkData = Pattern(26);
    HttpServer server([&](const ServerRequest &request) -> std::string {
        // A HEAD answer announces a length but has no body. A client that waited for these 10
        // bytes would swallow the start of the next response.
        if (request.method == "HEAD")
            return "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
        if (request.target == "/length")
            return Response(200, "OK", "0123456789");
        // The size 1a is 26 in hex, the length of chunkData. The chunk extension, the blank after
        // the 5 and the two trailer fields must all be consumed without reaching the body.
        if (request.target == "/chunked")
            return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n\r\n"
                   "1a;name=value\r\n" +
                   chunkData + "\r\n5 \r\nhello\r\n0\r\nX-Trailer: 1\r\nX-Other: 2\r\n\r\n";
        if (request.target == "/nocontent")
            return "HTTP/1.1 204 No Content\r\n\r\n";
        if (request.target == "/unread")
            return Response(200, "OK", Pattern(20000));
        return Response(500, "Unexpected", "");
    });
    Use(server.Port());

    ASSERT_EQ(client.Request(GET, "/length", 0, nullptr), 0);
    EXPECT_EQ(ReadBody(client), "0123456789");

    ASSERT_EQ(client.Request(GET, "/chunked", 0, nullptr), 0);
    // -1 means that the length is not known in advance. The body then ends with the chunk of size
    // 0.
    EXPECT_EQ(client.GetBodyLength(), -1);
    EXPECT_EQ(ReadBody(client), chunkData + "hello");

    // A body left unread is skipped by the next request.
    ASSERT_EQ(client.Request(GET, "/unread", 0, nullptr), 0);
    EXPECT_EQ(client.GetBodyLength(), 20000);
    ASSERT_EQ(client.Request(GET, "/nocontent", 0, nullptr), 0);
    EXPECT_EQ(client.GetStatusCode(), 204);
    EXPECT_FALSE(client.IsBodyPending());
    EXPECT_EQ(ReadBody(client), "");

    // HEAD goes to the target that has a body for GET, and the GET after it proves that nothing of
    // the HEAD answer was left over or taken too much.
    ASSERT_EQ(client.Request(ZTHttpClient::METHOD_HEAD, "/length", 0, nullptr), 0);
    EXPECT_FALSE(client.IsBodyPending());

    ASSERT_EQ(client.Request(GET, "/length", 0, nullptr), 0);
    EXPECT_EQ(ReadBody(client), "0123456789");

    // One accepted connection on the server's side and one connect on the client's side show that
    // none of the framings forced a reconnect, the unread 20000 bytes included.
    EXPECT_EQ(server.Accepted(), 1);
    EXPECT_EQ(client.GetConnectCount(), 1);
    EXPECT_EQ(server.Requests().size(), 6u);
}

// The first case is valid and shows that an extension alone does no harm; the others each break
// one rule of the chunk syntax. Once a frame is broken, the start of the next response can no
// longer be found, so the connection has to be closed.
TEST_F(HttpClientTest, BrokenChunkFramesFailAndCloseTheConnection) {
    struct Case {
        const char *name;
        std::string body;
        std::string expectRead;
        int32_t expectStatus;
    };
    // 100000000 in hex is 2 to the 32nd. Cut down to 32 bits it would become 0 and pass for the
    // last chunk, so the overflow has to be noticed while the digits are read. In "abcX" the size
    // 3 covers "abc", and the X stands where the line end must be.
    const Case cases[] = {
        {"extension after the size", "1a;ext=1\r\n" + Pattern(26) + "\r\n0\r\n\r\n", Pattern(26), 1},
        {"size with a bad digit", "1g\r\n" + Pattern(26) + "\r\n0\r\n\r\n", "", ZTErr::ZTHTTP_CHUNKSTRUCT},
        {"no line end after the data", "3\r\nabcX\r\n0\r\n\r\n", "", ZTErr::ZTHTTP_CHUNKSTRUCT},
        {"size line without CR", "3\nabc\r\n0\r\n\r\n", "", ZTErr::ZTHTTP_CHUNKSTRUCT},
        {"empty size line", "\r\nabc\r\n0\r\n\r\n", "", ZTErr::ZTHTTP_CHUNKSTRUCT},
        {"size beyond 32 bits", "100000000\r\nabc\r\n", "", ZTErr::ZTHTTP_CHUNKSTRUCT},
    };
    for (const Case &c : cases) {
        HttpServer server(
            [&](const ServerRequest &) { return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + c.body; });
        Use(server.Port());
        // Succeeds for the broken bodies too, because a request reads only the response head. The
        // fault shows up when ReadBody gets to the frame.
        ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0) << c.name;
        int32_t status = 0;
        std::string body = ReadBody(client, &status);
        EXPECT_EQ(status, c.expectStatus) << c.name;
        if (c.expectStatus == 1) {
            EXPECT_EQ(body, c.expectRead) << c.name;
            EXPECT_TRUE(client.GetSocket().IsOpen()) << c.name;
        } else {
            EXPECT_FALSE(client.GetSocket().IsOpen()) << c.name;
        }
    }
}

// A length that cannot be used fails the request itself, before any body is read, and closes the
// connection, since the end of the body is unknown.
TEST_F(HttpClientTest, ContentLengthMustBeAWholeNumberAndItsNameMayBeLowerCase) {
    // 2147483648 is one more than the largest signed 32-bit value. "+5" has a usable value but is
    // still refused, as only digits count.
    for (const char *length : {"-5", "1.5", "abc", "2147483648", "+5"}) {
        HttpServer server([&](const ServerRequest &) {
            return std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + length + "\r\n\r\nbody!";
        });
        Use(server.Port());
        EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTHTTP_INVALHEADER) << length;
        EXPECT_FALSE(client.GetSocket().IsOpen()) << length;
    }
    HttpServer server(
        [](const ServerRequest &) { return std::string("HTTP/1.1 200 OK\r\ncontent-length: 5\r\n\r\nbody!"); });
    Use(server.Port());
    // The second round proves that the lower-case name was understood. Without a length the body
    // would run until the server closes, and two answers could not share one connection.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
        EXPECT_EQ(ReadBody(client), "body!");
    }
    EXPECT_EQ(server.Accepted(), 1);
}

// With neither a length nor chunks, the server's close is the regular end of the body, so the
// status is 1. The same close inside a body of announced length is an error.
TEST_F(HttpClientTest, BodyWithoutLengthRunsUntilTheServerCloses) {
    LoopbackServer server([](ServerConn &conn) {
        ServerRequest request;
        if (!ReadRequest(conn, request))
            return;
        conn.Write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nfirst ");
        // The pause lets the two pieces arrive apart, so a lull in the stream must not be taken
        // for the end of the body.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        conn.Write("second");
        conn.Close();
    });
    Use(server.Port());
    ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
    EXPECT_EQ(client.GetBodyLength(), -1);
    int32_t status = 0;
    EXPECT_EQ(ReadBody(client, &status), "first second");
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(client.IsBodyPending());
}

TEST_F(HttpClientTest, ServerClosingInsideALengthBodyIsAnError) {
    LoopbackServer server([](ServerConn &conn) {
        ServerRequest request;
        // Announces 100 bytes and sends 10. The missing 90 turn the close into ZTNET_CLOSED
        // instead of a normal end.
        if (ReadRequest(conn, request))
            conn.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten..");
        conn.Close();
    });
    Use(server.Port());
    ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
    int32_t status = 0;
    ReadBody(client, &status);
    EXPECT_EQ(status, ZTErr::ZTNET_CLOSED);
}

TEST_F(HttpClientTest, ErrorStatusKeepsItsBodyAndIsNeverRetried) {
    HttpServer server([](const ServerRequest &) { return Response(404, "Not Found", "missing page"); });
    Use(server.Port());
    // Three retries are allowed, yet the server sees a single request: a 404 is a complete answer,
    // not a failed transfer. The error return still leaves the status and the 12 bytes of the body
    // to be read.
    EXPECT_EQ(client.Request(GET, "/nothing", 3, nullptr), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_EQ(handler.Detail(ZTErr::ZTHTTP_HTTPERROR), "404 Not Found");
    EXPECT_EQ(client.GetStatusCode(), 404);
    EXPECT_TRUE(client.IsBodyPending());
    EXPECT_EQ(client.GetBodyLength(), 12);
    EXPECT_EQ(ReadBody(client), "missing page");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, FailedConnectsAreRetriedAndTraced) {
    client.SetTraceFlags(ZTHttpTraceErrors | ZTHttpTraceRequest);
    Use(ClosedPort());
    EXPECT_EQ(client.Request(GET, "/", 3, nullptr), ZTErr::ZTNET_CONNREFUSED);
    // Three retries mean three trace lines and four attempts in all. The error is traced once,
    // after the last attempt, not once for each.
    EXPECT_EQ(handler.LinesWith("retry request").size(), 3u);
    std::vector<std::string> errors = handler.LinesWith(" Error in Request(): ");
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this prefix.
    EXPECT_EQ(errors[0].rfind("HTTP(127.0.0.1:", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("message 70079"), std::string::npos);
}

// Heads with a status from 100 to 199 are passed over until the final one arrives. In the failing
// cases a status of -1 means that the status code is not checked, since none could be read.
TEST_F(HttpClientTest, InterimResponsesAreSkippedAndBadStatusLinesFail) {
    struct Case {
        const char *name;
        std::string answer;
        int32_t rc;
        int32_t status;
    };
    // The 201 line has two blanks before its reason, which must not disturb the parsing. 99 is
    // read as a number and kept as the status code, but it is below the valid range, so the
    // request fails.
    const Case cases[] = {
        {"100 Continue first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 0, 200},
        {"two interim heads",
         "HTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 103 Early\r\n\r\nHTTP/1.1 201  Created here\r\n"
         "Content-Length: 2\r\n\r\nok",
         0, 201},
        {"status below 100", "HTTP/1.1 99 Odd\r\n\r\n", ZTErr::ZTHTTP_INVALHEADER, 99},
        {"no status code", "HTTP/1.1 OK\r\n\r\n", ZTErr::ZTHTTP_INVALHEADER, -1},
        {"no blank at all", "HTTP/1.1\r\n\r\n", ZTErr::ZTHTTP_INVALHEADER, -1},
    };
    for (const Case &c : cases) {
        HttpServer server([&](const ServerRequest &) { return c.answer; });
        Use(server.Port());
        EXPECT_EQ(client.Request(GET, "/", 0, nullptr), c.rc) << c.name;
        if (c.status >= 0) {
            EXPECT_EQ(client.GetStatusCode(), c.status) << c.name;
        }
        if (c.rc == 0) {
            EXPECT_EQ(ReadBody(client), "ok") << c.name;
        }
    }
}

// Head and body are sent as one stream cut into blocks of 8192 bytes. With a head of 100 bytes,
// say, the 20100 bytes leave in sends of 8192, 8192 and 3716. The two full blocks bring a display
// each, the short rest brings none.
TEST_F(HttpClientTest, KnownLengthPostStagesTheHeadWithTheFirstBlock) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", "stored"); });
    Use(server.Port());
    client.SetTraceFlags(ZTHttpTraceSocket);
    const std::string data = Pattern(20000);
    PtrReader source(data.data(), static_cast<uint32_t>(data.size()));
    TestNotify notify;
    ASSERT_EQ(client.Request(POST, "/upload", 0, nullptr, &source, 20000, &notify, "Upload ", 8192), 0);
    EXPECT_EQ(ReadBody(client), "stored");

    ASSERT_EQ(server.Requests().size(), 1u);
    const ServerRequest request = server.Requests()[0];
    EXPECT_EQ(request.body, data);
    EXPECT_EQ(request.Field("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request.Field("Content-Length"), "20000");
    EXPECT_FALSE(request.HasField("Transfer-Encoding"));
    const size_t head = request.head.size();
    EXPECT_EQ(SocketSends(),
              (std::vector<std::string>{"8192 bytes", "8192 bytes", std::to_string(head + 20000 - 16384) + " bytes"}));
    // Progress per full block: kilobytes sent of the announced ones and the share of blocks.
    ASSERT_EQ(notify.texts.size(), 2u);
    // The head is taken off before rounding to the nearest kilobyte. With a head of 100 bytes,
    // (8192 - 100 + 512) / 1024 gives 8 and the second block gives 16; the total of 20000 bytes
    // rounds to 20.
    EXPECT_EQ(notify.texts[0], "Upload " + std::to_string((8192 - head + 512) / 1024) + "/20 KB");
    EXPECT_EQ(notify.values[0], 0);
    EXPECT_EQ(notify.texts[1], "Upload " + std::to_string((16384 - head + 512) / 1024) + "/20 KB");
    EXPECT_EQ(notify.values[1], 50);
}

// Blocks before the last go out as "more follows"; a body that ends exactly where a block ends
// must still leave at once with that block, not after the system's 200 ms hold of held-back
// bytes. The head travels in the first block, so the body sizes that end blocks exactly are
// found from the head's size. The fastest of a few rounds keeps a busy machine from deciding.
TEST_F(HttpClientTest, KnownLengthBodyLeavesWholeWithItsLastBlock) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", "stored"); });
    Use(server.Port());
    // Times a whole exchange up to the end of the answer. The server answers only once it has the
    // full body, so a held-back last block would show up as extra time.
    auto post = [&](const std::string &data) {
        PtrReader source(data.data(), static_cast<uint32_t>(data.size()));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(
            client.Request(POST, "/upload", 0, nullptr, &source, static_cast<uint32_t>(data.size()), nullptr, "", 8192),
            0);
        EXPECT_EQ(ReadBody(client), "stored");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The size of the head depends on the number of digits in Content-Length. All sizes tried
    // below have five digits as well, so the head measured here stays valid for them.
    post(Pattern(10000)); // a five-digit length, as below
    const size_t head = server.Requests().back().head.size();
    // The first two sizes make head and body fill exactly two and three blocks. The third adds 100
    // bytes, so that a short block follows the full ones.
    for (const size_t size : {2 * 8192 - head, 3 * 8192 - head, 3 * 8192 - head + 100}) {
        const std::string data = Pattern(size);
        double fastest = 1e9;
        for (int round = 0; round < 3; ++round)
            fastest = std::min(fastest, post(data));
        // The limit lies below the 200 ms hold but well above the time of a loopback exchange.
        EXPECT_LT(fastest, 150.0) << size;
        EXPECT_EQ(server.Requests().back().body, data);
    }
}

// A length of 0 in InitRequest means unknown, so the body goes out in chunks. The writer gathers
// the pieces of 1000 bytes into blocks of 8192 whatever their size, and the test never frees it,
// as it comes from the client.
TEST_F(HttpClientTest, UnknownLengthPostIsChunkedInFixedWidthFrames) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", ""); });
    Use(server.Port());
    const std::string data = Pattern(20000);
    TestNotify notify;
    HttpWriter *writer = nullptr;
    ASSERT_EQ(client.InitRequest(POST, "/upload", &writer, nullptr, 0, &notify, "Up ", 0), 0);
    ASSERT_NE(writer, nullptr);
    for (size_t done = 0; done < data.size(); done += 1000) {
        size_t piece = std::min<size_t>(1000, data.size() - done);
        ASSERT_EQ(writer->Write(data.data() + done, static_cast<uint16_t>(piece)), 0);
    }
    ASSERT_EQ(writer->Finish(), 0);
    ASSERT_EQ(client.FinishRequest(), 0);
    EXPECT_EQ(client.GetStatusCode(), 200);

    ASSERT_EQ(server.Requests().size(), 1u);
    const ServerRequest request = server.Requests()[0];
    EXPECT_FALSE(request.HasField("Content-Length"));
    EXPECT_EQ(request.Field("Transfer-Encoding"), "chunked");
    // 8192 is 2000 in hex. The remaining 3616 bytes are e20, one digit shorter, so a blank fills
    // the size up to four characters.
    const std::string expected = "2000\r\n" + data.substr(0, 8192) + "\r\n2000\r\n" + data.substr(8192, 8192) +
                                 "\r\ne20 \r\n" + data.substr(16384) + "\r\n0\r\n\r\n";
    EXPECT_EQ(request.rawBody, expected);
    // Without a total the text names only the kilobytes sent, and the value is -1 instead of a
    // percentage. The short last block is not displayed.
    EXPECT_EQ(notify.texts, (std::vector<std::string>{"Up 8 KB", "Up 16 KB"}));
    EXPECT_EQ(notify.values, (std::vector<int16_t>{-1, -1}));
    // The level the client began is ended again.
    EXPECT_EQ(notify.GetLevel(), 0);

    // An empty chunked body is the last chunk alone.
    ASSERT_EQ(client.InitRequest(POST, "/empty", &writer, nullptr, 0, nullptr, "", 0), 0);
    // Here the writer's Finish is not called: FinishRequest alone ends the body and reads the
    // answer.
    ASSERT_EQ(client.FinishRequest(), 0);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].rawBody, "0\r\n\r\n");
    EXPECT_EQ(server.Accepted(), 1);
}

// The caller's Connection field is weighed against the protocol in use. Under HTTP/1.1 "close" is
// sent, but "Keep-Alive" is dropped, being the default there. The HTTP/1.0 keep-alive mode adds
// the field by itself, and plain HTTP/1.0 drops even the caller's own.
TEST_F(HttpClientTest, ConnectionFieldFollowsTheProtocolMode) {
    struct Case {
        int32_t mode; // 0 = adaptive start
        const char *callerConnection;
        const char *expectLine;
        const char *expectConnection; // nullptr = no field
    };
    const Case cases[] = {
        {0, "close", "GET / HTTP/1.1", "close"},
        {0, "Keep-Alive", "GET / HTTP/1.1", nullptr},
        {ZTHttpClient::PROTOCOL_HTTP10_KEEPALIVE, nullptr, "GET / HTTP/1.0", "Keep-Alive"},
        {ZTHttpClient::PROTOCOL_HTTP10, "Keep-Alive", "GET / HTTP/1.0", nullptr},
    };
    for (const Case &c : cases) {
        HttpServer server([](const ServerRequest &) { return Response(200, "OK", "x"); });
        Use(server.Port());
        // Must come after Use, because setting a connection starts the adaptation anew and a mode
        // set earlier would be lost.
        if (c.mode != 0)
            client.SetProtocol(c.mode);
        ZTHttpHeader header;
        if (c.callerConnection)
            header.Set("Connection", c.callerConnection);
        ASSERT_EQ(client.Request(GET, "/", 0, &header), 0);
        const ServerRequest request = server.Requests()[0];
        EXPECT_EQ(request.line, c.expectLine);
        EXPECT_EQ(request.HasField("Connection"), c.expectConnection != nullptr) << c.expectLine;
        if (c.expectConnection) {
            EXPECT_EQ(request.Field("Connection"), c.expectConnection);
        }
    }
}

// This server does not close by itself, so the three connections for three requests come from the
// protocol mode alone.
TEST_F(HttpClientTest, ModeThreeOpensAConnectionPerRequest) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", "x"); });
    Use(server.Port());
    client.SetProtocol(ZTHttpClient::PROTOCOL_HTTP10);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
        EXPECT_EQ(ReadBody(client), "x");
    }
    EXPECT_EQ(server.Accepted(), 3);
}

// A client that is still adapting starts with HTTP/1.1 and falls back to HTTP/1.0 once the server
// has closed one connection after another. Setting a new connection forgets the result, and the
// first answer from a server that speaks HTTP/1.1 settles the mode again.
TEST_F(HttpClientTest, AdaptationFallsBackForServersThatCloseEveryConnection) {
    client.SetTraceFlags(ZTHttpTraceCalls);
    HttpServer old([](const ServerRequest &) { return Response(200, "OK", "old", "", "HTTP/1.0"); }, nullptr, true);
    Use(old.Port());
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0) << i;
        EXPECT_EQ(ReadBody(client), "old");
        // The server's close arrives before the next request checks the connection.
        EXPECT_TRUE(WaitReadable(client.GetSocket().GetNativeHandle()));
        // The switch happens during the tenth request, at i = 9. That request had already gone out
        // as HTTP/1.1, so the first HTTP/1.0 line is the eleventh, at index 10.
        EXPECT_EQ(client.GetProtocol(), i < 9 ? ZTHttpClient::PROTOCOL_HTTP11 : ZTHttpClient::PROTOCOL_HTTP10) << i;
    }
    EXPECT_EQ(handler.LinesWith("Adapted to protocoll HTTP/1.0 Standard").size(), 1u);
    EXPECT_EQ(old.Requests()[9].line, "GET / HTTP/1.1");
    EXPECT_EQ(old.Requests()[10].line, "GET / HTTP/1.0");

    handler.ClearLines();
    HttpServer modern([](const ServerRequest &) { return Response(200, "OK", "new"); });
    Use(modern.Port());
    EXPECT_TRUE(client.IsAdapting());
    ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
    EXPECT_FALSE(client.IsAdapting());
    EXPECT_EQ(client.GetProtocol(), ZTHttpClient::PROTOCOL_HTTP11);
    EXPECT_EQ(handler.LinesWith("Adapted to protocoll HTTP/1.1").size(), 1u);
}

// The server closes after each answer. The second request notices this before it sends and
// connects again, which is no retry: it succeeds with a retry count of 0.
TEST_F(HttpClientTest, DroppedPersistentConnectionIsReopened) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", "x"); }, nullptr, true);
    Use(server.Port());
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(client.Request(GET, "/", 0, nullptr), 0);
        EXPECT_EQ(ReadBody(client), "x");
        // A closed connection becomes readable. Waiting for that makes sure the close has arrived
        // before the next request looks at the socket.
        EXPECT_TRUE(WaitReadable(client.GetSocket().GetNativeHandle()));
    }
    EXPECT_EQ(server.Accepted(), 2);
    EXPECT_EQ(client.GetConnectCount(), 2);
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
    LoopbackServer server([](ServerConn &conn) { conn.ReadToEnd(); });
    Use(server.Port(), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Request(GET, "/", 0, nullptr), ZTErr::ZTNET_TIMEOUT);
    // The timeout is one second. The wider limit leaves room for a busy machine and still shows
    // that the wait ended by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    // The connection cannot be used again after a timeout, as a late answer would be taken for
    // that of the next request.
    EXPECT_FALSE(client.GetSocket().IsOpen());
}

// With Expect: 100-continue, InitRequest sends the head alone and returns once the server has
// replied. Both rounds run over one connection.
TEST_F(HttpClientTest, ExpectContinueWaitsForTheInterimResponse) {
    LoopbackServer server([](ServerConn &conn) {
        for (int round = 0; round < 2; ++round) {
            ServerRequest request;
            // The last argument false reads the head only. Waiting for the body here would block
            // both sides, since the client holds it back until it sees the 100.
            if (!ReadRequest(conn, request, false))
                return;
            if (request.target == "/refused") {
                conn.Write(Response(417, "Expectation Failed", ""));
                continue;
            }
            conn.Write("HTTP/1.1 100 Continue\r\n\r\n");
            if (ReadRequestBody(conn, request))
                conn.Write(Response(200, "OK", "got " + request.body));
        }
    });
    Use(server.Port());
    ZTHttpHeader header;
    header.Set("Expect", "100-continue");
    HttpWriter *writer = nullptr;
    ASSERT_EQ(client.InitRequest(POST, "/upload", &writer, &header, 5, nullptr, "", 0), 0);
    // The interim status can be seen while the body is being written. FinishRequest replaces it
    // with the final one.
    EXPECT_EQ(client.GetStatusCode(), 100);
    ASSERT_EQ(writer->Write("hello", 5), 0);
    ASSERT_EQ(client.FinishRequest(), 0);
    EXPECT_EQ(client.GetStatusCode(), 200);
    EXPECT_EQ(ReadBody(client), "got hello");

    // A refusal ends the request before any body is sent. The writer is set to null, so the
    // pointer from the first request does not linger, and no FinishRequest follows.
    EXPECT_EQ(client.InitRequest(POST, "/refused", &writer, &header, 5, nullptr, "", 0), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_EQ(writer, nullptr);
    EXPECT_EQ(client.GetStatusCode(), 417);
}

// Runs the same upload through three forms of Request: a reader passed by pointer, a file path and
// a reader passed by reference. Each must stop at the first display and leave its three allowed
// retries unused.
TEST_F(HttpClientTest, CancelDuringUploadClosesAndIsNeverRetried) {
    const testsupport::TempFolder tmp("vesk-http");
    ASSERT_TRUE(tmp.Ok());
    const std::string folder = tmp.Path();
    const std::string data = Pattern(40000);
    std::ofstream(folder + "/up.bin", std::ios::binary) << data;
    psys::SetSettingOverride("DRIVES", "C:=/;T:=" + folder);
    const std::u16string fileText = u"T:\\up.bin";

    enum Form { General, File, Reader };
    for (Form form : {General, File, Reader}) {
        LoopbackServer server([](ServerConn &conn) { conn.ReadToEnd(); });
        Use(server.Port());
        TestNotify notify(1);
        PtrReader source(data.data(), static_cast<uint32_t>(data.size()));
        int32_t rc = 0;
        if (form == General) {
            rc = client.Request(POST, "/", 3, nullptr, &source, 40000, &notify, "", 0);
        } else if (form == File) {
            ZTWPath path(ZTWString(fileText.c_str()), 3);
            rc = client.Request(POST, "/", 3, path, nullptr, &notify, "", 0);
        } else {
            // The length 0 means unknown, so this form sends its body in chunks.
            rc = client.Request(POST, "/", 3, source, 0, nullptr, &notify, "", 0);
        }
        EXPECT_EQ(rc, ZTErr::CMDCANC) << form;
        EXPECT_EQ(notify.texts.size(), 1u) << form;
        EXPECT_FALSE(client.GetSocket().IsOpen()) << form;
        EXPECT_TRUE(WaitUntil([&] { return server.Accepted() >= 1; }));
        // The count of connections is checked after a pause, because a wrongly started retry would
        // need a moment to reach the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(server.Accepted(), 1) << form;
    }
    psys::ClearSettingOverride("DRIVES");
}

// An empty file has the length 0, which stands for an unknown length, so it goes out as a chunked
// body made of the last chunk alone. A file with content announces its size.
TEST_F(HttpClientTest, FileRequestsSendTheFileOrTheLastChunkForAnEmptyOne) {
    const testsupport::TempFolder tmp("vesk-http");
    ASSERT_TRUE(tmp.Ok());
    const std::string folder = tmp.Path();
    std::ofstream(folder + "/empty.bin", std::ios::binary).close();
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the client opens the file.
    std::ofstream(folder + "/data.bin", std::ios::binary) << "file content";
    psys::SetSettingOverride("DRIVES", "C:=/;T:=" + folder);

    HttpServer server([](const ServerRequest &) { return Response(200, "OK", ""); });
    Use(server.Port());
    ZTWPath empty(ZTWString(u"T:\\empty.bin"), 3);
    ZTWPath content(ZTWString(u"T:\\data.bin"), 3);
    ZTWPath missing(ZTWString(u"T:\\missing.bin"), 3);
    ZTWPath folderPath(ZTWString(u"T:\\"), 3);
    ASSERT_EQ(client.Request(ZTHttpClient::METHOD_PUT, "/e", 0, empty, nullptr, nullptr, "", 0), 0);
    ASSERT_EQ(client.Request(ZTHttpClient::METHOD_PUT, "/d", 0, content, nullptr, nullptr, "", 0), 0);
    // A missing file and a folder both end in FILE_NOTFOUND before anything is sent. The server
    // therefore counts only the two requests above, although two retries were allowed.
    EXPECT_EQ(client.Request(ZTHttpClient::METHOD_PUT, "/m", 2, missing, nullptr, nullptr, "", 0),
              ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(client.Request(ZTHttpClient::METHOD_PUT, "/f", 2, folderPath, nullptr, nullptr, "", 0),
              ZTErr::FILE_NOTFOUND);

    std::vector<ServerRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Field("Transfer-Encoding"), "chunked");
    EXPECT_EQ(requests[0].rawBody, "0\r\n\r\n");
    EXPECT_EQ(requests[1].Field("Content-Length"), "12");
    EXPECT_EQ(requests[1].body, "file content");

    psys::ClearSettingOverride("DRIVES");
}

// A reader passed by reference cannot be rewound. A refused connection takes nothing from it, so
// both retries are made; once body bytes have been taken, a repeat would send only what is left,
// so the request fails at the first attempt.
TEST_F(HttpClientTest, ReaderBodyIsRepeatedOnlyWhileNothingWasTakenFromIt) {
    client.SetTraceFlags(ZTHttpTraceRequest);
    const std::string data = Pattern(3000);
    {
        Use(ClosedPort());
        PtrReader source(data.data(), static_cast<uint32_t>(data.size()));
        EXPECT_EQ(client.Request(POST, "/", 2, source, 3000, nullptr, nullptr, "", 0), ZTErr::ZTNET_CONNREFUSED);
        EXPECT_EQ(handler.LinesWith("retry request").size(), 2u);
    }
    // Removes the retry lines of the first part, which would otherwise spoil the check for none
    // below.
    handler.ClearLines();
    {
        // The server takes the whole body and closes without an answer.
        HttpServer server([](const ServerRequest &) { return std::string(); });
        Use(server.Port());
        PtrReader source(data.data(), static_cast<uint32_t>(data.size()));
        EXPECT_EQ(client.Request(POST, "/", 2, source, 3000, nullptr, nullptr, "", 0), ZTErr::ZTHTTP_INVALHEADER);
        EXPECT_TRUE(handler.LinesWith("retry request").empty());
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].body, data);
    }
}

TEST_F(HttpClientTest, BodySourceThatFailsAbortsInsteadOfFinishing) {
    // A reader that breaks after its first block.
    class FailingReader : public ZTReader {
    public:
        // Fills the first block completely, so that the failure comes in the middle of an upload
        // that has already begun. The status is set before -1 is returned, as it alone tells a
        // failure from the end of the data.
        int16_t Read(void *dest, int16_t count) override {
            if (m_calls++ == 0) {
                std::memset(dest, 'x', static_cast<size_t>(count));
                return count;
            }
            m_status = ZTErr::FILE_IOERR;
            return -1;
        }
        int m_calls = 0;
    };
    LoopbackServer server([](ServerConn &conn) { conn.ReadToEnd(); });
    Use(server.Port());
    FailingReader source;
    // The length is unknown, so the body is chunked. A final chunk would make the cut body look
    // complete to the server, so the client passes on the reader's error and closes the
    // connection.
    EXPECT_EQ(client.Request(POST, "/", 0, nullptr, &source, 0, nullptr, "", 0), ZTErr::FILE_IOERR);
    EXPECT_FALSE(client.GetSocket().IsOpen());
}

// "password" is masked without being registered, while "p" is masked because of AddSecretQueryKey.
// The other parameters stay readable, and so does the scheme word Basic.
TEST_F(HttpClientTest, RequestTraceHidesCredentials) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", ""); });
    Use(server.Port());
    client.SetTraceFlags(ZTHttpTraceRequest);
    client.AddSecretQueryKey("p");
    ZTHttpHeader header;
    header.Set("Authorization", "Basic dXNlcjpzZWNyZXQ=");
    ASSERT_EQ(client.Request(GET, "/login?user=u&password=secret&p=0a1b2c&x=1", 0, &header), 0);
    const std::string trace = handler.All();
    EXPECT_NE(trace.find("request =\nGET /login?user=u&password=****&p=****&x=1 HTTP/1.1\r\n"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Authorization: Basic ****\r\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("secret"), std::string::npos);
    EXPECT_EQ(trace.find("dXNlcjpzZWNyZXQ="), std::string::npos);
    EXPECT_EQ(trace.find("0a1b2c"), std::string::npos);
    // The server still gets the real values.
    EXPECT_EQ(server.Requests()[0].Field("Authorization"), "Basic dXNlcjpzZWNyZXQ=");
}

TEST_F(HttpClientTest, TraceLinesShowCallsSocketChunksAndData) {
    HttpServer server([](const ServerRequest &) {
        return std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\nab\xff\r\n0\r\n\r\n");
    });
    // Set before Use so that the call of SetConnection is traced too.
    client.SetTraceFlags(0x7F);
    Use(server.Port());
    HttpWriter *writer = nullptr;
    ASSERT_EQ(client.InitRequest(POST, "/t", &writer, nullptr, 0, nullptr, "", 0), 0);
    ASSERT_EQ(writer->Write("abc", 3), 0);
    ASSERT_EQ(client.FinishRequest(), 0);
    EXPECT_EQ(ReadBody(client), "ab\xff");
    const std::string name = "HTTP(127.0.0.1:" + std::to_string(server.Port()) + "): ";
    // Each line must occur somewhere in the log; their order is not checked. Line ends of the
    // response head and the chunk headers appear as visible \r\n signs followed by a real line
    // break. The three body bytes are dumped in hex, as FF is no printable text.
    const std::vector<std::string> expected = {
        // Traced before the host is stored.
        "HTTP: call SetConnection()",
        name + "set socket connection 127.0.0.1, port = " + std::to_string(server.Port()) + ", timeout = 5",
        name + "call InitRequest()",
        name + "socket connected",
        name + "call FinishRequest()",
        name + "send chunk of 3 bytes",
        name + "response header =\nHTTP/1.1 200 OK\\r\\n\nTransfer-Encoding: chunked\\r\\n\n\\r\\n\n",
        name + "Adapted to protocoll HTTP/1.1",
        name + "receive chunk header = 3;x=1\\r\\n\nchunk size = 3",
        name + "receive 3 bytes  (hex.) =\n61 62 FF ",
        name + "receive chunk header = 0\\r\\n\nchunk size = 0",
    };
    for (const std::string &line : expected)
        EXPECT_NE(std::find(handler.lines.begin(), handler.lines.end(), line), handler.lines.end())
            << line << "\n--- log:\n"
            << handler.All();
    EXPECT_EQ(handler.LinesWith("request =\nPOST /t HTTP/1.1\r\nHost: 127.0.0.1\r\n").size(), 1u);
}

// A line break in the path would end the request line early and turn the rest into fields or a
// second request; a bare line feed in a field value counts as well. Both calls fail before a byte
// is sent, so the server sees only /fine.
TEST_F(HttpClientTest, LineBreaksInThePathOrAFieldAreRefusedBeforeSending) {
    HttpServer server([](const ServerRequest &) { return Response(200, "OK", ""); });
    Use(server.Port());
    EXPECT_EQ(client.Request(GET, "/a HTTP/1.1\r\nX-Injected: 1\r\n\r\nGET /b", 0, nullptr), ZTErr::ZTHTTP_INVALHEADER);
    ZTHttpHeader header;
    header.Set("X-Value", "v\nX-Injected: 1");
    EXPECT_EQ(client.Request(GET, "/", 0, &header), ZTErr::ZTHTTP_INVALHEADER);
    ASSERT_EQ(client.Request(GET, "/fine", 0, nullptr), 0);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/fine");
}

// Through a proxy the request line names scheme, host and port, and the port is left out when it
// is the default 80. The client connects to the proxy only, so origin.example need not resolve.
// The proxy echoes the request line in its answer.
TEST_F(HttpClientTest, PlainProxyGetsTheAbsoluteFormRequestLine) {
    TestProxy proxy;
    struct Case {
        uint16_t port;
        const char *line;
    };
    const Case cases[] = {{8443, "GET http://origin.example:8443/x?y=1 HTTP/1.1"},
                          {80, "GET http://origin.example/x?y=1 HTTP/1.1"}};
    for (const Case &c : cases) {
        ASSERT_EQ(client.SetConnection(0, "origin.example", c.port, "127.0.0.1", proxy.Port(), 5), 0);
        ZTHttpHeader header;
        header.Set("Proxy-Authorization", "Basic cHJveHk6cHc=");
        ASSERT_EQ(client.Request(GET, "/x?y=1", 0, &header), 0);
        EXPECT_EQ(ReadBody(client), std::string("proxied ") + c.line);
        const ServerRequest request = proxy.Requests().back();
        EXPECT_EQ(request.line, c.line);
        EXPECT_EQ(request.Field("Host"), "origin.example");
        EXPECT_EQ(request.Field("Proxy-Authorization"), "Basic cHJveHk6cHc=");
    }
    // No request follows these calls; they only show the ports chosen for 0, which are 80 for
    // plain connections, 443 for TLS and 8080 for the proxy.
    client.SetConnection(0, "origin.example", 0, "proxy.example", 0, 5);
    EXPECT_EQ(client.GetPort(), 80);
    EXPECT_EQ(client.GetProxyPort(), 8080);
    client.SetConnection(1, "origin.example", 0, "", 0, 5);
    EXPECT_EQ(client.GetPort(), 443);
}

TEST_F(HttpClientTest, ABodyCutShortFailsTheReadThatMeetsTheBreak) {
    // The server announces more than it sends and closes; the reads ask for more than is left,
    // so that the last bytes come with the break, and that read gives -1.
    const std::string sent = Pattern(60000);
    struct Case {
        const char *name;
        std::string answer;
    };
    // 186a0 in hex is 100000, so both framings announce the same size and both fall 40000 bytes
    // short.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + sent},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n186a0\r\n" + sent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpServer server([&](const ServerRequest &) { return c.answer; }, nullptr, true);
        Use(server.Port());
        ASSERT_EQ(client.Request(GET, "/cut", 0, nullptr), 0);
        HttpReader reader(client);
        std::string body;
        char block[16384];
        int16_t n = 0;
        while ((n = reader.Read(block, sizeof(block))) > 0)
            body.append(block, static_cast<size_t>(n));
        // The whole blocks before the break only.
        EXPECT_EQ(body.size(), sent.size() / sizeof(block) * sizeof(block));
        EXPECT_TRUE(body == sent.substr(0, body.size())) << "the blocks read are the body's first bytes";
        const int32_t status = reader.GetStatus();
        // Depending on timing, the end of the connection is seen as a regular close or as a reset,
        // so either code is right. It must then stay the same for all later reads.
        EXPECT_TRUE(status == ZTErr::ZTNET_CLOSED || status == ZTErr::ZTNET_CONNBROKEN) << std::hex << status;
        // The break stays: it is never passed off as the end of the body.
        EXPECT_EQ(reader.Read(block, sizeof(block)), -1);
        EXPECT_EQ(reader.GetStatus(), status);
        EXPECT_EQ(reader.ReadByte(), -1);
        EXPECT_EQ(reader.GetStatus(), status);
        std::string whole;
        // A new reader on the same broken body gets the same error, so the break is remembered by
        // the client and not just by the first reader.
        EXPECT_EQ(ReadWholeBody(client, whole), status);
        // The next request starts afresh on a new connection.
        ASSERT_EQ(client.Request(GET, "/again", 0, nullptr), 0);
        EXPECT_EQ(server.Accepted(), 2);
    }
}

} // namespace zt_http_client_test
