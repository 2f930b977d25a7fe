// Helpers of the network tests: a recording error handler, loopback servers (plain or TLS) that
// run in a thread of the test process, certificates made at test time, and a stand-in proxy.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "tests/support/ErrorRecorder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_st;
struct ssl_ctx_st;

namespace nettest {

// Keeps every log line and answers every code with a fixed text.
using RecordingHandler = testsupport::HexErrorRecorder;

// One accepted connection, read with a time-out so that no test can hang.
class ServerConn {
public:
    // Reads give up when stop is set (the server is going away).
    ServerConn(int fd, ssl_st *ssl, const std::atomic<bool> *stop = nullptr) : m_fd(fd), m_ssl(ssl), m_stop(stop) {}
    ~ServerConn();
    ServerConn(const ServerConn &) = delete;
    ServerConn &operator=(const ServerConn &) = delete;

    // Reads until the delimiter has arrived; out holds the bytes up to and including it.
    bool ReadUntil(const std::string &delimiter, std::string &out);
    bool ReadExact(size_t count, std::string &out);
    // Everything until the peer closes (or the time-out).
    std::string ReadToEnd();
    bool Write(const std::string &data);
    // Closes at once; with reset the peer sees a broken connection.
    void Close(bool reset = false);
    int Fd() const { return m_fd; }
    // Bytes read in total, as they arrived.
    const std::string &Raw() const { return m_raw; }
    // Bytes read but not yet handed out.
    std::string TakePending();

private:
    bool Fill();

    int m_fd;
    ssl_st *m_ssl;
    const std::atomic<bool> *m_stop;
    std::string m_pending;
    std::string m_raw;
};

// A request as a server reads it.
struct ServerRequest {
    std::string line;
    std::string method;
    std::string target;
    std::string head; // the whole head text
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;    // decoded
    std::string rawBody; // as sent (chunk frames included)
    bool chunked = false;

    // The value of the first field of that name (any case); empty when absent.
    std::string Field(const std::string &name) const;
    bool HasField(const std::string &name) const;
};

// Reads one request (without readBody only its head); false when the connection ended first.
bool ReadRequest(ServerConn &conn, ServerRequest &out, bool readBody = true);
// Reads the body of a request whose head was read.
bool ReadRequestBody(ServerConn &conn, ServerRequest &request);
// A response with Content-Length and the given body.
std::string Response(int status, const std::string &reason, const std::string &body,
                     const std::string &extraFields = std::string(), const std::string &version = "HTTP/1.1");

// A server on 127.0.0.1 with a free port; each accepted connection is handed to the handler in
// the server's thread, one after the other.
class LoopbackServer {
public:
    using Handler = std::function<void(ServerConn &)>;
    explicit LoopbackServer(Handler handler, ssl_ctx_st *tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    uint16_t Port() const { return m_port; }
    int Accepted() const { return m_accepted.load(); }
    // Connections whose TLS handshake failed.
    int HandshakeFailures() const { return m_handshakeFailures.load(); }

private:
    void Run();

    Handler m_handler;
    ssl_ctx_st *m_tls;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_handshakeFailures{0};
    std::thread m_thread;
};

// An HTTP server that answers every request of a connection with what the responder returns;
// an empty answer closes the connection, as does closeAfterEach after every answer.
class HttpServer {
public:
    using Responder = std::function<std::string(const ServerRequest &)>;
    explicit HttpServer(Responder responder, ssl_ctx_st *tls = nullptr, bool closeAfterEach = false);
    uint16_t Port() const { return m_server->Port(); }
    int Accepted() const { return m_server->Accepted(); }
    std::vector<ServerRequest> Requests() const;

private:
    Responder m_responder;
    bool m_closeAfterEach;
    mutable std::mutex m_mutex;
    std::vector<ServerRequest> m_requests;
    std::unique_ptr<LoopbackServer> m_server;
};

// Waits until the descriptor has something to read (data or the peer's close); false after the
// time has run out.
bool WaitReadable(int fd, int milliseconds = 3000);
// Waits until the condition holds; false after the time has run out.
bool WaitUntil(const std::function<bool()> &condition, int milliseconds = 3000);

// A port on which nothing listens.
uint16_t ClosedPort();

// Certificates made once per test run: a trusted CA with a server certificate for "localhost"
// and 127.0.0.1 and one for another name, and an untrusted CA with its own "localhost" server.
class TestPki {
public:
    static TestPki &Get();
    // The trusted CA as a PEM file.
    const std::string &CaFile() const { return m_caFile; }
    // Server contexts (owned here).
    ssl_ctx_st *LocalhostServer() const { return m_localhost; }
    ssl_ctx_st *WrongNameServer() const { return m_wrongName; }
    ssl_ctx_st *UntrustedServer() const { return m_untrusted; }
    // A server that speaks TLS 1.1 at most.
    ssl_ctx_st *OldProtocolServer() const { return m_oldProtocol; }
    // A server for "localhost" and 127.0.0.1 whose certificate is its own issuer, and that
    // certificate as a PEM file.
    ssl_ctx_st *SelfSignedServer() const { return m_selfSigned; }
    const std::string &SelfSignedFile() const { return m_selfSignedFile; }

private:
    TestPki();
    std::string m_caFile;
    ssl_ctx_st *m_localhost = nullptr;
    ssl_ctx_st *m_wrongName = nullptr;
    ssl_ctx_st *m_untrusted = nullptr;
    ssl_ctx_st *m_oldProtocol = nullptr;
    ssl_ctx_st *m_selfSigned = nullptr;
    std::string m_selfSignedFile;
};

// Makes the client trust the test CA while it lives.
class TrustTestCa {
public:
    TrustTestCa();
    ~TrustTestCa();
};

// Internet settings of the current user in a registry file of a test.
class TestRegistry {
public:
    // The value lines, such as "\"ProxyEnable\"=dword:00000001", under the settings key or
    // under another key.
    explicit TestRegistry(const std::vector<std::string> &valueLines,
                          const std::string &key = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                                   "CurrentVersion\\Internet Settings");
    ~TestRegistry();
    TestRegistry(const TestRegistry &) = delete;
    TestRegistry &operator=(const TestRegistry &) = delete;

private:
    std::string m_file;
};

// A proxy on loopback: absolute-form requests are answered by the proxy itself with the body
// "proxied <request line>"; CONNECT opens a tunnel to 127.0.0.1 at the requested port. With
// a required authorization every request without exactly that Proxy-Authorization value gets 407.
class TestProxy {
public:
    explicit TestProxy(const std::string &requiredAuthorization = std::string());
    ~TestProxy();
    uint16_t Port() const { return m_server->Port(); }
    std::vector<ServerRequest> Requests() const;

private:
    void Handle(ServerConn &conn);

    std::string m_required;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::vector<ServerRequest> m_requests;
    std::unique_ptr<LoopbackServer> m_server;
};

} // namespace nettest
