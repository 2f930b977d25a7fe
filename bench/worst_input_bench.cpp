// Requests and reply heads of a mebibyte of the worst characters for their readers: the stand-in
// server's SOAP unescaping and MIME parts, its serving loop on a body of one-byte chunks, the file server's
// query, the mail sink on a mail of empty lines, and the HTTP client's head reader on a head of
// many fields. Each is one pass over its input; real time, because the server runs in its own
// process and the client waits for it.
#include "base/core/stream/PtrReader.h"
#include "base/net/ZTHttpHeader.h"
#include "standin_process.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t kMiB = size_t(1) << 20;
constexpr const char *kKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";

// One stand-in server for the whole run.
class Server {
public:
    // The first benchmark that asks for the server starts it, and later ones share it until the
    // program ends. Callers ask before their timing loop, so the start is not measured.
    static Server &Get() {
        static Server server;
        return server;
    }
    int32_t Port() const { return m_port; }
    int32_t SmtpPort() const { return m_smtpPort; }

    // Sends the request and reads until the server closes; the answer's status line.
    std::string Send(const std::string &request) const {
        // Each call opens a connection of its own and reads to its end, so the request must carry
        // "Connection: close"; otherwise the read would wait on a connection that stays open.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(m_port));
        std::string answer;
        // MSG_NOSIGNAL turns a connection the server has already closed into a failed send, where
        // SIGPIPE would end the whole benchmark run.
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            char block[65536];
            ssize_t n;
            while ((n = ::recv(fd, block, sizeof block, 0)) > 0)
                answer.append(block, static_cast<size_t>(n));
        }
        ::close(fd);
        // "HTTP/1.1 200 OK\r\n..." gives "HTTP/1.1 200 OK". Without a connection the answer is
        // empty, which fails the caller's prefix check.
        return answer.substr(0, answer.find('\r'));
    }

private:
    Server() : m_process("/tmp/vesk-worst-bench-XXXXXX", {"store", "mail"}) {
        const std::string &root = m_process.Root();
        const std::string smtpPortFile = root + "/smtp.port";
        m_port = m_process.Start(
            {"--store", root + "/store", "--smtp-dir", root + "/mail", "--smtp-port-file", smtpPortFile}, kKey);
        // The port file is read only after a successful start; otherwise the mail port stays 0,
        // which the mail benchmark takes as not running.
        if (m_port > 0)
            m_smtpPort = StandinProcess::ReadPort(smtpPortFile);
    }

    StandinProcess m_process;
    int32_t m_port = 0;
    int32_t m_smtpPort = 0;
};

// A non-empty framing line replaces Content-Length, and the body must then already be encoded to
// match it.
std::string Post(const std::string &type, const std::string &body, const std::string &framing = std::string()) {
    return "POST /VeskWebServices/services/SpellcheckService HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\n" + (framing.empty() ? "Content-Length: " + std::to_string(body.size()) : framing) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// The word goes in unescaped, so that bare ampersands and ready-made entities reach the server
// exactly as the benchmark built them.
std::string AddWord(const std::string &word) {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns=\"urn:t\"><SOAP-ENV:Body><ns:addWord><word>" +
           word + "</word></ns:addWord></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void Run(benchmark::State &state, const std::string &request, const char *expected) {
    Server &server = Server::Get();
    if (server.Port() <= 0) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    for (auto _ : state) {
        const std::string status = server.Send(request);
        // rfind with position 0 tests only the start of the line. The space that ends the expected
        // text closes off the status code.
        if (status.rfind(expected, 0) != 0) {
            state.SkipWithError(("unexpected answer: " + status).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * request.size()));
}

void BM_SoapAmpersands(benchmark::State &state) {
    // No semicolon follows any of the 1,048,576 ampersands, so a reader that looked for one from
    // each of them to the end of the body would take quadratic time. Bare ampersands are not
    // well-formed XML, hence the expected 400.
    Run(state, Post("text/xml", AddWord(std::string(kMiB, '&'))), "HTTP/1.1 400 ");
}
BENCHMARK(BM_SoapAmpersands)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoapEntities(benchmark::State &state) {
    std::string word;
    // 209,715 entities of five bytes each, 1,048,575 bytes in all, which are valid and shrink to
    // one character each.
    for (size_t i = 0; i < kMiB / 5; ++i)
        word += "&amp;";
    Run(state, Post("text/xml", AddWord(word)), "HTTP/1.1 200 ");
}
BENCHMARK(BM_SoapEntities)->Unit(benchmark::kMillisecond)->UseRealTime();

// A MIME boundary as long as a head line allows, over a body that nearly holds it at every byte.
void BM_SoapLongBoundary(benchmark::State &state) {
    const std::string boundary(60000, '-');
    std::string body;
    // Each run of 60,000 hyphens is broken by an x before the two further hyphens of a delimiter
    // line could fit, so no part ever begins. Eighteen runs make 1,080,018 bytes, and comparing
    // afresh at each byte would cost about 1.8 billion steps per run.
    while (body.size() < kMiB)
        body += boundary + "x";
    Run(state, Post("multipart/related; boundary=\"" + boundary + "\"", body), "HTTP/1.1 400 ");
}
BENCHMARK(BM_SoapLongBoundary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneByteChunks(benchmark::State &state) {
    const std::string body = AddWord(std::string(kMiB / 6, 'w'));
    std::string chunked;
    // Every byte of the body becomes six on the wire (size line, byte, line end), which is why the
    // word is only a sixth of a mebibyte.
    for (char c : body)
        chunked += std::string("1\r\n") + c + "\r\n";
    // The chunk of size zero and the empty line end the body; without them the server would still
    // be waiting for more.
    chunked += "0\r\n\r\n";
    Run(state, Post("text/xml", chunked, "Transfer-Encoding: chunked"), "HTTP/1.1 200 ");
}
BENCHMARK(BM_OneByteChunks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FileServerSeparators(benchmark::State &state) {
    Run(state,
        "GET /servlet/vfs?" + std::string(60000, '&') + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
        "HTTP/1.1 500 ");
}
BENCHMARK(BM_FileServerSeparators)->Unit(benchmark::kMillisecond)->UseRealTime();

// One mail to the sink, without TLS or login: the reply to the data, or what went wrong.
std::string SendMail(int32_t port, const std::string &body) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    std::string buffer, last = "no connection";
    // The last line of the next reply.
    auto reply = [&]() {
        for (;;) {
            const size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                last = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                // "250-" marks a reply that goes on and "250 " its last line. Bytes received past
                // that line stay in the buffer for the next call.
                if (last.size() < 4 || last[3] != '-')
                    return last;
                continue;
            }
            char block[4096];
            const ssize_t n = ::recv(fd, block, sizeof block, 0);
            if (n <= 0)
                return last = "closed";
            buffer.append(block, static_cast<size_t>(n));
        }
    };
    auto send = [&](const std::string &data) {
        for (size_t done = 0; done < data.size();) {
            const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    };
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && reply().rfind("220 ", 0) == 0) {
        // Each command waits for its reply before the next is sent. A refusal ends the dialogue,
        // and its line is returned.
        for (const char *command : {"EHLO bench\r\n", "MAIL FROM: <b@x.test>\r\n", "RCPT TO: <a@x.test>\r\n"})
            if (!send(command) || reply().rfind("250 ", 0) != 0) {
                ::close(fd);
                return last;
            }
        // The body is sent without dot-stuffing, so it must end with a line break, for the closing
        // dot to stand alone, and contain no line starting with a dot.
        if (send("DATA\r\n") && reply().rfind("354 ", 0) == 0 && send(body + ".\r\n"))
            reply();
        // The reply to QUIT is deliberately left unread, since reading it would overwrite the
        // reply to the data.
        send("QUIT\r\n");
    }
    ::close(fd);
    return last;
}

void BM_MailOfEmptyLines(benchmark::State &state) {
    const std::string body(kMiB, '\n');
    const int32_t port = Server::Get().SmtpPort();
    if (port <= 0) {
        state.SkipWithError("the mail sink did not start");
        return;
    }
    for (auto _ : state) {
        const std::string answer = SendMail(port, body);
        if (answer.rfind("250 ", 0) != 0) {
            state.SkipWithError(("unexpected answer: " + answer).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_MailOfEmptyLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClientHeadOfManyFields(benchmark::State &state) {
    std::string text = "HTTP/1.1 200 OK\r\n";
    // Every name is different, so no field can be merged with an earlier one: F0 to F105424,
    // 105,425 fields in all.
    for (int32_t n = 0; text.size() < kMiB; ++n)
        text.append("F").append(std::to_string(n)).append(":v\r\n");
    text += "\r\n";
    for (auto _ : state) {
        // Reader and head are made anew for each pass, so that each starts at the first byte with
        // no fields.
        PtrReader reader(text.data(), static_cast<uint32_t>(text.size()));
        ZTHttpHeader head;
        if (head.Read(reader, nullptr) != 0) {
            state.SkipWithError("the head was not read");
            return;
        }
        benchmark::DoNotOptimize(head.GetCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// This one runs wholly in the benchmark's own process, so it keeps the default CPU time.
BENCHMARK(BM_ClientHeadOfManyFields)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
