/*
 * Runs HTTP and TLS peers on loopback inside the test process, so that a client under test talks
 * to real sockets. A LoopbackServer thread accepts connections and hands each to its handler as a
 * ServerConn; HttpServer and TestProxy supply handlers that loop over ReadRequest and answer. All
 * parsing draws on the connection's pending buffer, which Fill extends and the reads consume from
 * the front. The request lists are written by the server thread and read by the test, hence the
 * mutexes. Certificates and registry files go to /tmp and are announced through setting overrides.
 */
#include "tests/base/net/NetTestSupport.h"

#include "platform/sys/Registry.h"
#include "platform/sys/Settings.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

namespace {

// Limits the quiet time both in ServerConn::Fill and in the proxy's relay. Both count it in polls
// of 20 ms, so 250 empty polls in a row use it up.
constexpr int kReadTimeoutMs = 5000;

std::string Lower(std::string text) {
    for (char &c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// --- ServerConn --------------------------------------------------------------------------

ServerConn::~ServerConn() {
    Close();
}

// Can be called repeatedly: both members are cleared, so the destructor does nothing after an
// explicit Close.
void ServerConn::Close(bool reset) {
    if (m_ssl) {
        // A reset skips the TLS closing message, since the peer is meant to see a break and not an
        // orderly end.
        if (!reset)
            SSL_shutdown(m_ssl);
        SSL_free(m_ssl);
        m_ssl = nullptr;
    }
    if (m_fd >= 0) {
        if (reset) {
            // Lingering switched on with zero seconds makes close() drop unsent data and send RST
            // instead of FIN.
            linger lin{1, 0};
            setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &lin, sizeof(lin));
        }
        ::close(m_fd);
        m_fd = -1;
    }
}

// Adds the result of one read to the buffers. False covers the peer's close, an error, the
// time-out and a stopping server alike; callers can't tell them apart.
bool ServerConn::Fill() {
    if (m_fd < 0)
        return false;
    // Decrypted bytes may already wait inside the SSL object, where poll on the socket would not
    // see them, so the wait is skipped then.
    if (!m_ssl || SSL_pending(m_ssl) == 0) {
        int waited = 0;
        for (;;) {
            pollfd entry{m_fd, POLLIN, 0};
            // Short slices instead of one long wait let a raised stop flag end the read within
            // about 20 ms.
            int r = poll(&entry, 1, 20);
            if (r > 0)
                break;
            waited += 20;
            if (r < 0 || waited >= kReadTimeoutMs || (m_stop && m_stop->load()))
                return false;
        }
    }
    char buffer[16384];
    long got;
    if (m_ssl)
        got = SSL_read(m_ssl, buffer, sizeof(buffer));
    else
        got = ::recv(m_fd, buffer, sizeof(buffer), 0);
    if (got <= 0)
        return false;
    m_pending.append(buffer, static_cast<size_t>(got));
    // Nothing is removed from m_raw, so Raw() still shows bytes that the reads have already taken
    // out of m_pending.
    m_raw.append(buffer, static_cast<size_t>(got));
    return true;
}

// Bytes behind the delimiter stay pending: with "AB\r\nCD" and the delimiter "\r\n", out gets
// "AB\r\n" and "CD" is left for the next read. The search covers the whole buffer each time, so a
// delimiter split over two arrivals is found. On failure out is untouched and the partial data
// stays pending.
bool ServerConn::ReadUntil(const std::string &delimiter, std::string &out) {
    for (;;) {
        size_t at = m_pending.find(delimiter);
        if (at != std::string::npos) {
            out = m_pending.substr(0, at + delimiter.size());
            m_pending.erase(0, at + delimiter.size());
            return true;
        }
        if (!Fill())
            return false;
    }
}

// A count of 0 succeeds without touching the socket. On failure out is unchanged and what did
// arrive stays pending.
bool ServerConn::ReadExact(size_t count, std::string &out) {
    while (m_pending.size() < count)
        if (!Fill())
            return false;
    out = m_pending.substr(0, count);
    m_pending.erase(0, count);
    return true;
}

std::string ServerConn::ReadToEnd() {
    while (Fill()) {
    }
    std::string all = m_pending;
    m_pending.clear();
    return all;
}

std::string ServerConn::TakePending() {
    std::string out = m_pending;
    m_pending.clear();
    return out;
}

bool ServerConn::Write(const std::string &data) {
    size_t done = 0;
    while (done < data.size()) {
        long n;
        // Either call may take only part of the data, hence the loop. The plain send suppresses
        // SIGPIPE by its flag; SSL_write has no such flag and relies on Run having blocked the
        // signal in this thread.
        if (m_ssl)
            n = SSL_write(m_ssl, data.data() + done, static_cast<int>(data.size() - done));
        else
            n = ::send(m_fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// --- Requests ----------------------------------------------------------------------------

std::string ServerRequest::Field(const std::string &name) const {
    for (const auto &field : fields)
        if (strcasecmp(field.first.c_str(), name.c_str()) == 0)
            return field.second;
    return std::string();
}

// Tells an absent field from one with an empty value; Field returns an empty string for both.
bool ServerRequest::HasField(const std::string &name) const {
    for (const auto &field : fields)
        if (strcasecmp(field.first.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

bool ReadRequest(ServerConn &conn, ServerRequest &out, bool readBody) {
    // Callers reuse one object for all requests of a connection, so fields and body of the
    // previous request must go first.
    out = ServerRequest();
    if (!conn.ReadUntil("\r\n\r\n", out.head))
        return false;
    // For "GET /item?id=1 HTTP/1.1" the blanks are at 3 and 14, so the method is "GET" and the
    // target is the 14 - 3 - 1 = 10 characters from position 4.
    size_t lineEnd = out.head.find("\r\n");
    out.line = out.head.substr(0, lineEnd);
    size_t blank = out.line.find(' ');
    out.method = out.line.substr(0, blank);
    size_t blank2 = out.line.find(' ', blank + 1);
    out.target = out.line.substr(blank + 1, blank2 - blank - 1);
    size_t pos = lineEnd + 2;
    // The last two bytes of the head are the empty line, which is not a field. For "GET /
    // HTTP/1.1\r\n\r\n" pos starts at 16 and the size is 18, so the loop does not run.
    while (pos < out.head.size() - 2) {
        size_t end = out.head.find("\r\n", pos);
        std::string field = out.head.substr(pos, end - pos);
        size_t colon = field.find(':');
        std::string value = field.substr(colon + 1);
        while (!value.empty() && value[0] == ' ')
            value.erase(0, 1);
        out.fields.emplace_back(field.substr(0, colon), value);
        pos = end + 2;
    }
    out.chunked = Lower(out.Field("Transfer-Encoding")).find("chunked") != std::string::npos;
    return readBody ? ReadRequestBody(conn, out) : true;
}

// Chunked framing takes precedence over Content-Length. With neither, the request counts as having
// no body and the result is true without a read.
bool ReadRequestBody(ServerConn &conn, ServerRequest &request) {
    if (request.chunked) {
        for (;;) {
            std::string sizeLine;
            if (!conn.ReadUntil("\r\n", sizeLine))
                return false;
            request.rawBody += sizeLine;
            // Parsing stops at the first character that is no hex digit, which drops chunk
            // extensions and the line end: "1a;x=y\r\n" gives 26.
            unsigned long size = std::strtoul(sizeLine.c_str(), nullptr, 16);
            // The zero chunk is followed by optional trailer lines and an empty line. All are
            // consumed, or they would be taken for the start of the next request.
            if (size == 0) {
                std::string trailer;
                do {
                    if (!conn.ReadUntil("\r\n", trailer))
                        return false;
                    request.rawBody += trailer;
                } while (trailer != "\r\n");
                return true;
            }
            std::string data;
            // The two extra bytes are the line end after the chunk data. For "3\r\nhel\r\n" this
            // reads "hel\r\n"; rawBody keeps all of it and body gets "hel".
            if (!conn.ReadExact(size + 2, data))
                return false;
            request.rawBody += data;
            request.body += data.substr(0, size);
        }
    }
    std::string length = request.Field("Content-Length");
    if (!length.empty()) {
        if (!conn.ReadExact(std::strtoul(length.c_str(), nullptr, 10), request.body))
            return false;
        request.rawBody = request.body;
    }
    return true;
}

// Each line in extraFields must bring its own "\r\n", because the empty line that ends the head is
// appended directly behind it.
std::string Response(int status, const std::string &reason, const std::string &body, const std::string &extraFields,
                     const std::string &version) {
    return version + " " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraFields + "\r\n" + body;
}

// --- LoopbackServer ----------------------------------------------------------------------

LoopbackServer::LoopbackServer(Handler handler, ssl_ctx_st *tls) : m_handler(std::move(handler)), m_tls(tls) {
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    listen(m_listen, 16);
    socklen_t length = sizeof(address);
    getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, because Run uses the listening socket. Clients can connect as soon as the
    // constructor returns, since the socket is already listening.
    m_thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    // The flag ends both the accept loop and any waiting ServerConn read. The socket is closed
    // only after the join, as Run polls it until then.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listen);
}

void LoopbackServer::Run() {
    // A peer that has gone must not end the test process.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    while (!m_stop) {
        pollfd entry{m_listen, POLLIN, 0};
        if (poll(&entry, 1, 20) <= 0)
            continue;
        int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Counted before the handshake, so Accepted() includes the connections that
        // HandshakeFailures() reports.
        ++m_accepted;
        // Limits the blocking calls that have no poll in front of them, such as SSL_accept and the
        // writes.
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
        SSL *ssl = nullptr;
        if (m_tls) {
            ssl = SSL_new(m_tls);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) != 1) {
                // The error queue belongs to the thread, and leftovers could be taken for errors
                // of a later connection.
                ERR_clear_error();
                SSL_free(ssl);
                ::close(fd);
                ++m_handshakeFailures;
                continue;
            }
        }
        // Owns the descriptor and the SSL object and closes both at the end of this round. Until
        // the handler returns, further clients wait in the listen queue.
        ServerConn conn(fd, ssl, &m_stop);
        m_handler(conn);
    }
}

HttpServer::HttpServer(Responder responder, ssl_ctx_st *tls, bool closeAfterEach)
    : m_responder(std::move(responder)), m_closeAfterEach(closeAfterEach) {
    // The thread uses the other members through this. m_server is declared last in the class, so
    // it is destroyed first and joins the thread while they still exist.
    m_server = std::make_unique<LoopbackServer>(
        [this](ServerConn &conn) {
            ServerRequest request;
            while (ReadRequest(conn, request)) {
                {
                    // Recorded before the answer is sent, so a client that has its answer finds
                    // the request in Requests(). The lock ends before the responder runs, which
                    // may therefore call Requests() itself.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_requests.push_back(request);
                }
                std::string answer = m_responder(request);
                if (answer.empty() || !conn.Write(answer) || m_closeAfterEach)
                    return;
            }
        },
        tls);
}

std::vector<ServerRequest> HttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool WaitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    // poll ignores negative descriptors and would just sleep for the whole time, so they are
    // turned away first.
    return fd >= 0 && poll(&entry, 1, milliseconds) > 0;
}

bool WaitUntil(const std::function<bool()> &condition, int milliseconds) {
    // The condition is tested before the first sleep and once more after the last. With 25 ms it
    // is tested at 0, 10, 20 and 30 before the function gives up.
    for (int waited = 0; !condition(); waited += 10) {
        if (waited >= milliseconds)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

uint16_t ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// --- Certificates ------------------------------------------------------------------------

namespace {

void AddExtension(X509 *cert, X509 *issuer, int nid, const char *value) {
    X509V3_CTX context;
    // The "hash" and "keyid" values are computed from the certificates given here, so subject and
    // issuer must both be set.
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// The arguments choose the kind: no issuer and no altNames makes a CA, no issuer but altNames a
// self-signed server, and an issuer a server certificate signed with issuerKey. The caller frees
// the result.
X509 *MakeCert(EVP_PKEY *key, const std::string &commonName, X509 *issuer, EVP_PKEY *issuerKey,
               const std::string &altNames) {
    static long serial = 1;
    X509 *cert = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 30L * 86400);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName.c_str()),
                               -1, -1, 0);
    X509 *signer = issuer ? issuer : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    if (!issuer && !altNames.empty()) {
        // Self-signed for a server: its own authority and a server certificate at once.
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature,keyCertSign");
        AddExtension(cert, signer, NID_subject_alt_name, altNames.c_str());
    } else if (!issuer) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert, signer, NID_subject_alt_name, altNames.c_str());
    }
    // Must come before the authority identifier: in a self-signed certificate "keyid" is taken
    // from this very extension.
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
    // Signing comes last because the signature covers everything set above.
    X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

// The context takes its own references to certificate and key, so the caller can free both
// afterwards.
SSL_CTX *ServerContext(X509 *cert, EVP_PKEY *key) {
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    return context;
}

} // namespace

TestPki &TestPki::Get() {
    static TestPki pki;
    return pki;
}

// All servers share one key and differ in their certificates. Only the first CA is written to the
// CA file, so wrongName has a trusted issuer but the wrong name, while untrusted has the right
// name but an unknown issuer.
TestPki::TestPki() {
    EVP_PKEY *caKey = EVP_EC_gen("P-256");
    EVP_PKEY *otherCaKey = EVP_EC_gen("P-256");
    EVP_PKEY *serverKey = EVP_EC_gen("P-256");
    X509 *ca = MakeCert(caKey, "Vesk Test CA", nullptr, nullptr, "");
    X509 *otherCa = MakeCert(otherCaKey, "Vesk Untrusted CA", nullptr, nullptr, "");
    X509 *localhost = MakeCert(serverKey, "localhost", ca, caKey, "DNS:localhost,IP:127.0.0.1");
    X509 *wrongName = MakeCert(serverKey, "other.example", ca, caKey, "DNS:other.example");
    X509 *untrusted = MakeCert(serverKey, "localhost", otherCa, otherCaKey, "DNS:localhost,IP:127.0.0.1");

    X509 *selfSigned = MakeCert(serverKey, "localhost", nullptr, nullptr, "DNS:localhost,IP:127.0.0.1");

    char pattern[] = "/tmp/vesk-net-ca-XXXXXX";
    // mkstemp writes the final name into the array, so pattern is the real path only from here on.
    int fd = mkstemp(pattern);
    FILE *file = fdopen(fd, "w");
    PEM_write_X509(file, ca);
    fclose(file);
    m_caFile = pattern;
    char selfPattern[] = "/tmp/vesk-net-self-XXXXXX";
    fd = mkstemp(selfPattern);
    file = fdopen(fd, "w");
    PEM_write_X509(file, selfSigned);
    fclose(file);
    m_selfSignedFile = selfPattern;
    m_selfSigned = ServerContext(selfSigned, serverKey);

    m_localhost = ServerContext(localhost, serverKey);
    m_wrongName = ServerContext(wrongName, serverKey);
    m_untrusted = ServerContext(untrusted, serverKey);
    m_oldProtocol = ServerContext(localhost, serverKey);
    // OpenSSL 3 allows TLS 1.0 and 1.1 only at security level 0; without this the server could not
    // complete such a handshake.
    SSL_CTX_set_security_level(m_oldProtocol, 0);
    SSL_CTX_set_min_proto_version(m_oldProtocol, TLS1_VERSION);
    SSL_CTX_set_max_proto_version(m_oldProtocol, TLS1_1_VERSION);
    SSL_CTX_set_cipher_list(m_oldProtocol, "DEFAULT:@SECLEVEL=0");

    for (X509 *cert : {ca, otherCa, localhost, wrongName, untrusted, selfSigned})
        X509_free(cert);
    EVP_PKEY_free(caKey);
    EVP_PKEY_free(otherCaKey);
    EVP_PKEY_free(serverKey);
}

TrustTestCa::TrustTestCa() {
    // Get() makes the certificates on first use, so the file exists before the setting names it.
    psys::SetSettingOverride("TLS_CA_FILE", TestPki::Get().CaFile());
}

TrustTestCa::~TrustTestCa() {
    psys::ClearSettingOverride("TLS_CA_FILE");
}

// --- Registry ----------------------------------------------------------------------------

TestRegistry::TestRegistry(const std::vector<std::string> &valueLines, const std::string &key) {
    char pattern[] = "/tmp/vesk-net-reg-XXXXXX";
    int fd = mkstemp(pattern);
    ::close(fd);
    m_file = pattern;
    std::ofstream out(m_file);
    out << "[" << key << "]\n";
    for (const std::string &line : valueLines)
        out << line << "\n";
    // Flushes the lines to disk before the reload; the stream would otherwise stay open until the
    // constructor ends.
    out.close();
    psys::SetSettingOverride("REGISTRY_FILE", m_file);
    psys::RegistryReload();
}

TestRegistry::~TestRegistry() {
    psys::ClearSettingOverride("REGISTRY_FILE");
    psys::RegistryReload();
    ::unlink(m_file.c_str());
}

// --- Proxy -------------------------------------------------------------------------------

TestProxy::TestProxy(const std::string &requiredAuthorization) : m_required(requiredAuthorization) {
    m_server = std::make_unique<LoopbackServer>([this](ServerConn &conn) { Handle(conn); });
}

TestProxy::~TestProxy() {
    // The relay loop watches this flag and not the server's own stop flag. Set before the reset,
    // it spares the join from waiting for an open tunnel to end or go idle.
    m_stopping = true;
    m_server.reset();
}

std::vector<ServerRequest> TestProxy::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void TestProxy::Handle(ServerConn &conn) {
    ServerRequest request;
    while (ReadRequest(conn, request)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        if (!m_required.empty() && request.Field("Proxy-Authorization") != m_required) {
            conn.Write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
                       "Content-Length: 0\r\n\r\n");
            return;
        }
        if (request.method != "CONNECT") {
            conn.Write(Response(200, "OK", "proxied " + request.line, "Content-Type: text/plain\r\n"));
            continue;
        }
        // Takes the digits after the last colon, so "localhost:8443" gives 8443. The host part is
        // not used, as the tunnel leads to loopback in any case.
        uint16_t port = static_cast<uint16_t>(std::atoi(request.target.substr(request.target.rfind(':') + 1).c_str()));
        int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (connect(upstream, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(upstream);
            conn.Write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        conn.Write("HTTP/1.1 200 Connection established\r\n\r\n");
        // The client may have sent tunnel data right behind its CONNECT head. ReadRequest has then
        // already buffered it, and the relay below reads the bare socket, so it has to be
        // forwarded here.
        std::string early = conn.TakePending();
        if (!early.empty())
            ::send(upstream, early.data(), early.size(), MSG_NOSIGNAL);
        // Relays both ways until either side closes.
        pollfd fds[2] = {{conn.Fd(), POLLIN, 0}, {upstream, POLLIN, 0}};
        char buffer[16384];
        int idle = 0;
        for (bool open = true; open && !m_stopping && idle < kReadTimeoutMs;) {
            int ready = poll(fds, 2, 20);
            if (ready < 0)
                break;
            if (ready == 0) {
                idle += 20;
                continue;
            }
            idle = 0;
            for (int i = 0; i < 2 && open; ++i) {
                // Hang-up and error also lead to recv, whose result of 0 or less then ends the
                // relay.
                if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                    continue;
                long n = ::recv(fds[i].fd, buffer, sizeof(buffer), 0);
                // 1 - i is the opposite side. A send that takes fewer than n bytes ends the tunnel
                // too.
                if (n <= 0 || ::send(fds[1 - i].fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                    open = false;
            }
        }
        ::close(upstream);
        // After a tunnel the connection no longer carries requests for the proxy, so the loop is
        // left; the client's side is closed by ServerConn.
        return;
    }
}

} // namespace nettest
