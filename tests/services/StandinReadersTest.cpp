// The stand-in server's readers take large requests of the worst characters in one pass and
// answer what they cannot read with a fault; the records of requests it keeps for the tests
// stay bounded however many and however large the requests are.
#include "tests/services/StandinServer.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace standin_readers_test {

constexpr size_t kMiB = size_t(1) << 20;
const char *const kServices = "/VeskWebServices/services/";

std::string Envelope(const std::string &operation, const std::string &params) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns=\"urn:t\"><SOAP-ENV:Body><ns:" +
           operation + ">" + params + "</ns:" + operation + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string Post(const std::string &path, const std::string &type, const std::string &body, bool close = true) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + (close ? "\r\nConnection: close" : "") + "\r\n\r\n" +
           body;
}

std::string AddWord(const std::string &word) {
    return Envelope("addWord", "<word>" + word + "</word>");
}

size_t Count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class StandinReaders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        std::filesystem::create_directories(folder.Local("store"));
        ASSERT_TRUE(server.Start(folder.Path(),
                                 {"--store", folder.Local("store"), "--spell-word", "catalogue", "--soap-login", "u:p"},
                                 {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    }

    std::string Soap(const std::string &service, const std::string &body,
                     const std::string &type = "text/xml; charset=utf-8") {
        return server.Raw(Post(kServices + service, type, body));
    }

    testsupport::TempFolder folder{"vesk-readers"};
    servicestest::StandinServer server;
};

// Each parameter text is unescaped in one pass; what is no entity of XML makes the request
// unreadable, answered 400 with a client fault.
TEST_F(StandinReaders, SoapParametersAreUnescapedOrRefused) {
    const struct {
        const char *text;
        const char *read; // null: refused
    } cases[] = {
        {"&lt;&gt;&quot;&apos;&amp;", "<>\"'&"},
        {"A&#66;&#x43;&#0068;", "ABCD"},
        {"a&amp;amp;b", "a&amp;b"},
        {"tail&", nullptr},
        {"&nbsp;", nullptr},
        {"&#;", nullptr},
        {"&#x;", nullptr},
        {"&#12a;", nullptr},
        {"&#xZZ;", nullptr},
        {"&#1114112;", nullptr},
        {"&amp", nullptr},
        {"&averylongname;", nullptr},
    };
    for (const auto &c : cases) {
        server.TakeSoapCalls();
        const std::string answer = Soap("SpellcheckService", AddWord(c.text));
        const std::vector<std::string> calls = server.TakeSoapCalls();
        if (c.read) {
            EXPECT_EQ(answer.rfind("HTTP/1.1 200 ", 0), 0u) << c.text << "\n" << answer;
            EXPECT_EQ(calls, std::vector<std::string>{"SpellcheckService.addWord(word=" + std::string(c.read) + ")"})
                << c.text;
        } else {
            EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << c.text << "\n" << answer;
            EXPECT_NE(answer.find("<faultcode>SOAP-ENV:Client</faultcode>"), std::string::npos) << c.text;
            EXPECT_TRUE(calls.empty()) << c.text;
        }
    }
}

// A mebibyte of the worst characters in the places the server searches: each is answered (by the
// one pass, not after a search to the end of the text for every character).
TEST_F(StandinReaders, AMebibyteOfTheWorstCharactersIsAnswered) {
    const std::string ampersands(kMiB, '&');
    const struct {
        const char *name;
        std::string type;
        std::string body;
        const char *status;
        const char *content; // what the answer holds
    } cases[] = {
        {"ampersands in a parameter", "text/xml", AddWord(ampersands), "400", "SOAP-ENV:Client"},
        {"ampersands with a semicolon at the end", "text/xml", AddWord(ampersands + ";"), "400", "SOAP-ENV:Client"},
        {"entities only", "text/xml", AddWord([] {
             std::string text;
             for (size_t i = 0; i < kMiB / 5; ++i)
                 text += "&amp;";
             return text;
         }()),
         "200", "addWordResponse"},
        {"open brackets in the body", "text/xml", Envelope("addWord", std::string(kMiB, '<')), "400",
         "SOAP-ENV:Client"},
        {"hyphens between MIME delimiters", "multipart/related; boundary=\"-----\"",
         "-------\r\n" + std::string(kMiB, '-'), "400", "SOAP-ENV:Client"},
    };
    for (const auto &c : cases) {
        const std::string answer = Soap("SpellcheckService", c.body, c.type);
        EXPECT_EQ(answer.rfind(std::string("HTTP/1.1 ") + c.status + " ", 0), 0u) << c.name << "\n"
                                                                                  << answer.substr(0, 400);
        EXPECT_NE(answer.find(c.content), std::string::npos) << c.name;
    }

    // One long word to check: it is compared with no dictionary word far shorter than itself.
    const std::string login =
        Soap("ConnectionService", Envelope("loginToServer", "<cryptedUserName>u</cryptedUserName>"
                                                            "<cryptedPassword>p</cryptedPassword>"));
    const size_t sidAt = login.find("<p:return>");
    ASSERT_NE(sidAt, std::string::npos) << login;
    const std::string sid = login.substr(sidAt + 10, login.find('<', sidAt + 10) - sidAt - 10);
    const std::string answer =
        Soap("SpellcheckBinaryService",
             Envelope("performSpellcheck", "<sid>" + sid + "</sid><text>" + std::string(kMiB, 'a') + "</text>"));
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 ", 0), 0u) << answer.substr(0, 400);
    EXPECT_NE(answer.find("performSpellcheckResponse"), std::string::npos);
}

// A MIME boundary is at most 70 characters: the search for the next delimiter costs the
// boundary's length at every byte of the body, so a longer one makes the request unreadable.
TEST_F(StandinReaders, MimeBoundariesLongerThanSeventyCharactersAreRefused) {
    const auto send = [&](const std::string &boundary, const std::string &body) {
        return Soap("SpellcheckService", body, "multipart/related; boundary=\"" + boundary + "\"");
    };
    const auto parts = [](const std::string &boundary) {
        return "--" + boundary + "\r\nContent-Type: text/xml\r\n\r\n" + AddWord("catalogue") + "\r\n--" + boundary +
               "--\r\n";
    };
    const std::string longest(70, 'b');
    std::string answer = send(longest, parts(longest));
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 ", 0), 0u) << answer.substr(0, 400);
    EXPECT_NE(answer.find("addWordResponse"), std::string::npos);

    const std::string longer(71, 'b');
    answer = send(longer, parts(longer));
    EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer.substr(0, 400);
    EXPECT_NE(answer.find("SOAP-ENV:Client"), std::string::npos);

    // A boundary as long as a head line allows, over a mebibyte that nearly holds it everywhere.
    const std::string wide(60000, '-');
    std::string body;
    while (body.size() < kMiB)
        body += wide + "x";
    answer = send(wide, body);
    EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer.substr(0, 400);
}

// A body in one-byte chunks: the serving loop reads its many short lines without moving its
// buffer for each.
TEST_F(StandinReaders, ABodyInOneByteChunksIsRead) {
    const std::string word = std::string(kMiB / 8, 'w');
    const std::string body = AddWord(word);
    std::string chunked;
    for (char c : body)
        chunked += std::string("1\r\n") + c + "\r\n";
    chunked += "0\r\n\r\n";
    server.TakeSoapCalls();
    const std::string answer =
        server.Raw(std::string("POST ") + kServices +
                   "SpellcheckService HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Content-Type: text/xml\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                   chunked);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 ", 0), 0u) << answer.substr(0, 400);
    const std::vector<std::string> calls = server.TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The record keeps the start of the long word only.
    EXPECT_EQ(calls[0].rfind("SpellcheckService.addWord(word=wwww", 0), 0u);
    EXPECT_LT(calls[0].size(), 5000u);
}

// The file server's query of the longest request line, all separators: one pass over it.
TEST_F(StandinReaders, AFileServerQueryOfSeparatorsIsAnswered) {
    const std::string answer = server.Raw("GET /servlet/vfs?" + std::string(60000, '&') +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // Answered by the servlet as a bad request: no request parameter, error 9 in the prolog.
    EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer.substr(0, 400);
    const size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos);
    ASSERT_GT(answer.size(), body + 8);
    EXPECT_EQ(answer[body + 4 + 4], 9);
}

// The SOAP and REST records of requests keep the latest thousand, each cut to a few kilobytes.
TEST_F(StandinReaders, RequestRecordsStayBounded) {
    // Sent a hundred to a connection, one after the other without waiting.
    const int kSent = 1100, kBatch = 100;
    server.TakeSoapCalls();
    server.Control("rest clear");
    for (int batch = 0; batch < kSent; batch += kBatch) {
        std::string soap, rest;
        for (int i = batch; i < batch + kBatch; ++i) {
            const bool last = i == batch + kBatch - 1;
            soap +=
                Post(std::string(kServices) + "SpellcheckService", "text/xml", AddWord("w" + std::to_string(i)), last);
            rest += "GET /VeskWebServices/rest/configuration/link?n=" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n" +
                    (last ? "Connection: close\r\n" : "") + "\r\n";
        }
        ASSERT_EQ(Count(server.Raw(soap), "HTTP/1.1 200 "), size_t(kBatch));
        ASSERT_EQ(Count(server.Raw(rest), "HTTP/1.1 200 "), size_t(kBatch));
    }

    const std::vector<std::string> calls = server.TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1000u);
    EXPECT_EQ(calls.front(), "SpellcheckService.addWord(word=w100)");
    EXPECT_EQ(calls.back(), "SpellcheckService.addWord(word=w1099)");
    const std::vector<std::string> seen = testsupport::SplitLines(server.Control("rest log"));
    ASSERT_EQ(seen.size(), 1000u);
    EXPECT_EQ(seen.front(), "GET /VeskWebServices/rest/configuration/link?n=100");
    EXPECT_EQ(seen.back(), "GET /VeskWebServices/rest/configuration/link?n=1099");

    // A large parameter and a long request line are recorded by their starts.
    EXPECT_EQ(Count(Soap("SpellcheckService", AddWord(std::string(kMiB, 'x'))), "HTTP/1.1 200 "), 1u);
    const std::string target = "/VeskWebServices/rest/configuration/link?" + std::string(60000, 'q');
    EXPECT_EQ(Count(server.Raw("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"), "HTTP/1.1 200 "),
              1u);
    const std::vector<std::string> large = server.TakeSoapCalls();
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].rfind("SpellcheckService.addWord(word=xxxx", 0), 0u);
    EXPECT_LT(large[0].size(), 5000u);
    const std::vector<std::string> long_ = testsupport::SplitLines(server.Control("rest log"));
    ASSERT_EQ(long_.size(), 1000u);
    EXPECT_EQ(long_.back().rfind("GET " + target.substr(0, 100), 0), 0u);
    EXPECT_LT(long_.back().size(), 5000u);
}

} // namespace standin_readers_test
