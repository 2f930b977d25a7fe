#include "base/net/ZTSocket.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Process-wide network state. A socket belongs to one thread, but sockets of several threads
// may live at once.
struct NetState {
    std::atomic<bool> started{false};
    std::atomic<int32_t> objects{0};
};

NetState g_net;

// Name of the setting that adds a file of trusted certificate authorities (PEM) to the
// system's store: private gateways and tests bring their own CA.
constexpr const char *kCaFileSetting = "TLS_CA_FILE";
// "1" switches certificate checks off for loopback peers only: test servers with throw-away
// certificates. A remote peer is always verified.
constexpr const char *kNoVerifySetting = "TLS_NO_VERIFY";

void SetDetail(const ZTString &text, int32_t code) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(text, code);
}

// The network code of a system error number; 0 for 0.
int32_t CodeOfErrno(int err) {
    switch (err) {
    case 0:
        return 0;
    case ECONNREFUSED:
        return ZTErr::ZTNET_CONNREFUSED;
    case ECONNABORTED:
    case ECONNRESET:
    case ENETRESET:
    case ENOTCONN:
    case ESHUTDOWN:
    case EPIPE:
        return ZTErr::ZTNET_CONNBROKEN;
    case EINTR:
        return ZTErr::ZTNET_CANCELED;
    case EHOSTUNREACH:
    case ENETUNREACH:
        return ZTErr::ZTNET_UNREACHABLE;
    case ETIMEDOUT:
        return ZTErr::ZTNET_TIMEOUT;
    case EALREADY:
    case EINPROGRESS:
        return ZTErr::ZTNET_INPROGRESS;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return ZTErr::ZTNET_WAITING;
    case ENOMEM:
    case ENOBUFS:
        return ZTErr::ALLOCERR;
    default:
        return ZTErr::ZTNET_ERROR;
    }
}

// Maps the error number and leaves it in brackets as the detail text.
int32_t MapErrno(int err) {
    int32_t code = CodeOfErrno(err);
    if (code != 0) {
        ZTString detail;
        detail.Format("(%d)", err);
        SetDetail(detail, code);
    }
    return code;
}

// Writing to a socket whose peer has gone raises SIGPIPE; inside TLS the library writes
// without MSG_NOSIGNAL, so the signal is held back and swallowed for the call.
class SigPipeGuard {
public:
    SigPipeGuard() {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
    }
    ~SigPipeGuard() {
        if (!m_pendingBefore) {
            sigset_t pending;
            sigemptyset(&pending);
            sigpending(&pending);
            if (sigismember(&pending, SIGPIPE) == 1) {
                timespec none{0, 0};
                while (sigtimedwait(&m_set, nullptr, &none) == -1 && errno == EINTR) {
                }
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigPipeGuard(const SigPipeGuard &) = delete;
    SigPipeGuard &operator=(const SigPipeGuard &) = delete;

private:
    sigset_t m_set;
    sigset_t m_old;
    bool m_pendingBefore = false;
};

// The outcome of one TLS library call: its result, its error kind and the system error number.
struct TlsCall {
    int result = 0;
    int sslError = SSL_ERROR_NONE;
    int savedErrno = 0;
};

// Runs one TLS call on a clean error queue with SIGPIPE held back.
template <class Call> TlsCall RunTlsCall(SSL *ssl, Call call) {
    TlsCall out;
    ERR_clear_error();
    errno = 0;
    SigPipeGuard guard;
    out.result = call();
    out.sslError = SSL_get_error(ssl, out.result);
    out.savedErrno = errno;
    return out;
}

void AlertCallback(const SSL *, int where, int ret) {
    if ((where & SSL_CB_ALERT) == 0)
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString line("SSL alert on ");
    line.AppendText((where & SSL_CB_READ) ? "read" : "write");
    line.AppendText(": ");
    line.AppendText(SSL_alert_type_string_long(ret));
    line.AppendText("/");
    line.AppendText(SSL_alert_desc_string_long(ret));
    handler->WriteLogA(line);
}

// The TLS client context. Building it reads the system's certificate store, which is slow, so it
// is made on the first TLS connection only and kept for the process; it is made again when the
// CA setting changes. Sessions hold their own reference, so replacing it never pulls the context
// from under an open connection.
class TlsClientContext {
public:
    ~TlsClientContext() {
        if (m_context)
            SSL_CTX_free(m_context);
    }

    // A new session on the current context; null with the code when none can be made.
    SSL *NewSession(int32_t &rc) {
        std::lock_guard<std::mutex> lock(m_lock);
        rc = 0;
        const std::string caFile = psys::GetSetting(kCaFileSetting);
        if (!m_context || caFile != m_caFile) {
            rc = Create(caFile);
            if (rc != 0)
                return nullptr;
        }
        if (m_caFileFailed) {
            ZTString detail("Error SSL CA file (");
            detail.AppendText(m_caFile.c_str());
            detail.AppendText(")");
            SetDetail(detail, ZTErr::ZTNET_INITERR);
            rc = ZTErr::ZTNET_INITERR;
            return nullptr;
        }
        SSL *ssl = SSL_new(m_context);
        if (!ssl)
            rc = ZTErr::ALLOCERR;
        return ssl;
    }

private:
    // TLS 1.2 or later, the server's chain verified against the system's CAs and the configured
    // CA file.
    int32_t Create(const std::string &caFile) {
        SSL_CTX *context = SSL_CTX_new(TLS_client_method());
        if (!context)
            return ZTErr::ALLOCERR;
        SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_default_verify_paths(context);
        // A CA file that cannot be read fails TLS connections only.
        bool caFileFailed = false;
        if (!caFile.empty() && SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr) != 1) {
            ERR_clear_error();
            caFileFailed = true;
        }
        SSL_CONF_CTX *config = SSL_CONF_CTX_new();
        if (!config) {
            SSL_CTX_free(context);
            return ZTErr::ALLOCERR;
        }
        SSL_CONF_CTX_set_flags(config, SSL_CONF_FLAG_CLIENT);
        SSL_CONF_CTX_set_ssl_ctx(config, context);
        const bool finished = SSL_CONF_CTX_finish(config) == 1;
        SSL_CONF_CTX_free(config);
        if (!finished) {
            ERR_clear_error();
            SSL_CTX_free(context);
            return ZTErr::ZTNET_INITERR;
        }
        SSL_CTX_set_info_callback(context, AlertCallback);
        if (m_context)
            SSL_CTX_free(m_context);
        m_context = context;
        m_caFile = caFile;
        m_caFileFailed = caFileFailed;
        return 0;
    }

    std::mutex m_lock;
    SSL_CTX *m_context = nullptr;
    std::string m_caFile; // the extra trusted CA file the context was made with
    bool m_caFileFailed = false;
};

TlsClientContext &TlsClient() {
    static TlsClientContext context;
    return context;
}

int32_t NetStartup() {
    if (g_net.started)
        return 0;
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    g_net.started = true;
    return 0;
}

void NetCleanup() {
    g_net.started = false;
}

// Whether the connected peer is on this machine (127.0.0.0/8).
bool PeerIsLoopback(int fd) {
    sockaddr_in peer{};
    socklen_t size = sizeof(peer);
    if (fd < 0 || getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0 || peer.sin_family != AF_INET)
        return false;
    return (ntohl(peer.sin_addr.s_addr) >> 24) == 127;
}

// Four dot-separated fields of one to three digits, each at most 255.
bool ParseDottedAddress(const ZTString &host, uint32_t &addressOut) {
    const char *p = host.GetText();
    uint32_t bytes[4] = {0, 0, 0, 0};
    int field = 0;
    int digits = 0;
    for (;; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > 3)
                return false;
            bytes[field] = bytes[field] * 10 + static_cast<uint32_t>(c - '0');
            if (bytes[field] > 255)
                return false;
        } else if (c == '.' || c == '\0') {
            if (digits == 0)
                return false;
            if (c == '\0')
                break;
            if (++field > 3)
                return false;
            digits = 0;
        } else {
            return false;
        }
    }
    if (field != 3)
        return false;
    addressOut = htonl((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]);
    return true;
}

// Waits for the descriptor; -1 milliseconds waits without limit. 1 ready, 0 timed out, -1 error.
int PollOne(int fd, short events, int milliseconds) {
    pollfd entry{fd, events, 0};
    return poll(&entry, 1, milliseconds);
}

} // namespace

ZTSocket::ZTSocket() {
    ++g_net.objects;
}

ZTSocket::~ZTSocket() {
    Close(1);
    if (--g_net.objects <= 0) {
        g_net.objects = 0;
        NetCleanup();
    }
}

bool ZTSocket::IsOpen() const {
    return m_bio != nullptr || m_socket != -1;
}

int ZTSocket::GetNativeHandle() const {
    if (m_ssl)
        return SSL_get_fd(m_ssl);
    return m_socket;
}

int32_t ZTSocket::CloseOnLoss(int32_t code) {
    if (code == ZTErr::ZTNET_CONNBROKEN || code == ZTErr::ZTNET_TIMEOUT || code == ZTErr::ZTNET_DISCON ||
        code == ZTErr::ZTNET_CLOSED)
        Close(1);
    return code;
}

int32_t ZTSocket::SetConnection(int32_t useTls, const ZTString &host, uint16_t port, uint16_t timeoutSeconds,
                                uint16_t timeoutMilliseconds) {
    int32_t rc = NetStartup();
    if (IsOpen())
        Close(1);
    m_useTls = useTls;
    m_host = host;
    m_port = port;
    m_timeoutSeconds = timeoutSeconds;
    m_timeoutMilliseconds = timeoutMilliseconds;
    m_address = 0;
    return rc;
}

int32_t ZTSocket::Resolve() {
    uint32_t address = 0;
    if (ParseDottedAddress(m_host, address)) {
        m_address = address;
        return 0;
    }
    int32_t rc = NetStartup();
    if (rc != 0)
        return rc;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    int r = getaddrinfo(m_host.GetText(), nullptr, &hints, &found);
    if (r != 0 || !found) {
        int32_t code = ZTErr::ZTNET_ERROR;
        if (r == EAI_NONAME || r == EAI_FAIL || r == EAI_AGAIN || r == EAI_NODATA || r == 0)
            code = ZTErr::ZTNET_HOSTUNKNOWN;
        else if (r == EAI_MEMORY)
            code = ZTErr::ALLOCERR;
        else if (r == EAI_SYSTEM && errno != 0)
            return MapErrno(errno);
        ZTString detail;
        detail.Format("(%d)", r);
        SetDetail(detail, code);
        if (found)
            freeaddrinfo(found);
        return code;
    }
    m_address = reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return 0;
}

int32_t ZTSocket::ApplyTimeout(int fd) {
    uint32_t ms = uint32_t(m_timeoutSeconds) * 1000u + m_timeoutMilliseconds;
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms / 1000u);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000u) * 1000u);
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv)) != 0)
        return MapErrno(errno);
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) != 0)
        return MapErrno(errno);
    // A time-out below one second still lingers for one; no time-out switches lingering off.
    int seconds = m_timeoutSeconds;
    if (seconds == 0 && m_timeoutMilliseconds != 0)
        seconds = 1;
    linger lin{};
    lin.l_onoff = seconds;
    lin.l_linger = seconds;
    if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &lin, sizeof(lin)) != 0)
        return MapErrno(errno);
    return 0;
}

int32_t ZTSocket::SetTimeout(uint16_t seconds, uint16_t milliseconds) {
    m_timeoutSeconds = seconds;
    m_timeoutMilliseconds = milliseconds;
    int fd = GetNativeHandle();
    if (fd < 0)
        return 0;
    return ApplyTimeout(fd);
}

int32_t ZTSocket::Wait(int32_t forRead) {
    if (m_timeoutSeconds == 0 && m_timeoutMilliseconds == 0)
        return 0;
    int fd = GetNativeHandle();
    if (fd < 0)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    int64_t seconds = m_timeoutSeconds;
    for (int interrupts = 0;;) {
        int r = PollOne(fd, forRead ? POLLIN : POLLOUT, static_cast<int>(seconds * 1000 + m_timeoutMilliseconds));
        if (r > 0)
            return 0;
        if (r == 0)
            return CloseOnLoss(ZTErr::ZTNET_TIMEOUT);
        int err = errno;
        if (err == EINTR && ++interrupts <= 3) {
            int64_t elapsed =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
            seconds = int64_t(m_timeoutSeconds) - elapsed;
            if (seconds < 0)
                return CloseOnLoss(ZTErr::ZTNET_TIMEOUT);
            continue;
        }
        return CloseOnLoss(MapErrno(err));
    }
}

int32_t ZTSocket::ConnectTcp() {
    m_sendBlock = 0;
    m_receiveBlock = 0;
    if (m_address == 0) {
        int32_t rc = Resolve();
        if (rc != 0)
            return rc;
    }
    if (m_socket == -1) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (fd < 0)
            return MapErrno(errno);
        m_socket = fd;
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        local.sin_port = 0;
        if (bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof(local)) != 0)
            return MapErrno(errno);
        int32_t rc = ApplyTimeout(fd);
        if (rc != 0)
            return rc;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(m_port);
    target.sin_addr.s_addr = m_address;

    // Connected without blocking so that the time-out bounds the wait for the peer.
    int flags = fcntl(m_socket, F_GETFL, 0);
    if (flags < 0 || fcntl(m_socket, F_SETFL, flags | O_NONBLOCK) < 0)
        return MapErrno(errno);
    int32_t rc = 0;
    if (connect(m_socket, reinterpret_cast<sockaddr *>(&target), sizeof(target)) != 0) {
        int err = errno;
        if (err != EINPROGRESS && err != EINTR) {
            rc = MapErrno(err);
        } else {
            bool limited = m_timeoutSeconds != 0 || m_timeoutMilliseconds != 0;
            int ms = limited ? int(m_timeoutSeconds) * 1000 + m_timeoutMilliseconds : -1;
            int r;
            while ((r = PollOne(m_socket, POLLOUT, ms)) < 0 && errno == EINTR) {
            }
            if (r == 0) {
                rc = ZTErr::ZTNET_TIMEOUT;
            } else if (r < 0) {
                rc = MapErrno(errno);
            } else {
                int soError = 0;
                socklen_t len = sizeof(soError);
                if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &soError, &len) != 0)
                    rc = MapErrno(errno);
                else if (soError != 0)
                    rc = MapErrno(soError);
            }
        }
    }
    if (rc == 0 && fcntl(m_socket, F_SETFL, flags) < 0)
        rc = MapErrno(errno);
    if (rc != 0)
        return rc;

    // Requests and answers go out whole at once: a short last segment must not wait for the
    // peer's delayed acknowledgement.
    const int noDelay = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));

    int size = 0;
    socklen_t len = sizeof(size);
    if (getsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &size, &len) == 0 && size > 0)
        m_sendBlock = static_cast<uint32_t>(size);
    len = sizeof(size);
    if (getsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, &len) == 0 && size > 0)
        m_receiveBlock = static_cast<uint32_t>(size);
    return 0;
}

int32_t ZTSocket::TlsError(const char *operation, int32_t defaultCode) {
    unsigned long first = ERR_get_error();
    long verify = m_ssl ? SSL_get_verify_result(m_ssl) : X509_V_OK;
    ERR_clear_error();
    const char *reason = first ? ERR_reason_error_string(first) : nullptr;
    int32_t code = defaultCode;
    if (code == 0)
        code = reason ? ZTErr::ZTNET_ERROR : ZTErr::ZTNET_CONNBROKEN;
    ZTString detail("Error SSL ");
    detail.AppendText(operation);
    detail.AppendText(" (");
    if (reason)
        detail.AppendText(reason);
    // The reason of a failed verification (untrusted chain, wrong host name, expiry).
    if (verify != X509_V_OK) {
        if (reason)
            detail.AppendText("; ");
        detail.AppendText("VERIFY: ");
        detail.AppendText(X509_verify_cert_error_string(verify));
    }
    detail.AppendText(")");
    SetDetail(detail, code);
    return code;
}

int32_t ZTSocket::WrapTls(const ZTString &serverName) {
    int32_t rc = NetStartup();
    if (rc != 0)
        return rc;
    const bool verify = psys::GetSetting(kNoVerifySetting) != "1" || !PeerIsLoopback(m_socket);
    SSL *ssl = TlsClient().NewSession(rc);
    if (!ssl)
        return rc;
    BIO *socketBio = BIO_new_socket(m_socket, BIO_CLOSE);
    BIO *tlsBio = BIO_new(BIO_f_ssl());
    if (!socketBio || !tlsBio) {
        BIO_free(socketBio);
        BIO_free(tlsBio);
        SSL_free(ssl);
        return ZTErr::ALLOCERR;
    }
    // From here the chain owns the descriptor.
    SSL_set_bio(ssl, socketBio, socketBio);
    BIO_set_ssl(tlsBio, ssl, BIO_CLOSE);
    m_socket = -1;
    m_bio = tlsBio;
    m_ssl = ssl;
    SSL_set_mode(ssl, SSL_MODE_AUTO_RETRY);
    SSL_set_connect_state(ssl);

    uint32_t address = 0;
    int set = 1;
    if (!verify) {
        SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
        if (!ParseDottedAddress(serverName, address))
            set = SSL_set_tlsext_host_name(ssl, serverName.GetText()) == 1;
    } else if (ParseDottedAddress(serverName, address)) {
        set = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), serverName.GetText());
    } else {
        set = SSL_set_tlsext_host_name(ssl, serverName.GetText()) == 1 && SSL_set1_host(ssl, serverName.GetText()) == 1;
    }
    if (set != 1) {
        ERR_clear_error();
        return ZTErr::ALLOCERR;
    }

    const TlsCall call = RunTlsCall(ssl, [&] { return SSL_connect(ssl); });
    const int sslError = call.sslError;
    const int savedErrno = call.savedErrno;
    if (call.result >= 1)
        return 0;
    int32_t code = ZTErr::ZTNET_CONNREFUSED;
    if (sslError == SSL_ERROR_WANT_READ || sslError == SSL_ERROR_WANT_WRITE) {
        // On a blocking socket only the receive or send time-out ends the call this way.
        code = ZTErr::ZTNET_TIMEOUT;
    } else if (sslError == SSL_ERROR_SYSCALL && savedErrno != 0) {
        int32_t mapped = CodeOfErrno(savedErrno);
        if (mapped != ZTErr::ZTNET_ERROR)
            code = mapped;
    }
    return TlsError("Connect", code);
}

int32_t ZTSocket::ConnectTls() {
    if (m_host.IsEmpty()) {
        SetDetail("Host name is empty", ZTErr::ZTNET_INITERR);
        return ZTErr::ZTNET_INITERR;
    }
    if (m_address == 0) {
        int32_t rc = Resolve();
        if (rc != 0)
            return rc;
    }
    if (m_port == 0) {
        SetDetail("Port number is 0", ZTErr::ZTNET_INITERR);
        return ZTErr::ZTNET_INITERR;
    }
    int32_t rc = ConnectTcp();
    if (rc != 0)
        return rc;
    return WrapTls(m_host);
}

int32_t ZTSocket::Connect() {
    if (IsOpen())
        Close(1);
    int32_t rc = m_useTls ? ConnectTls() : ConnectTcp();
    if (rc != 0)
        Close(1);
    return rc;
}

int32_t ZTSocket::StartTls(const ZTString &serverName) {
    if (m_bio)
        return 0;
    if (m_socket == -1)
        return ZTErr::ZTNET_CONNBROKEN;
    int32_t rc = WrapTls(serverName);
    if (rc != 0)
        Close(1);
    return rc;
}

int32_t ZTSocket::Close(int32_t ignoreErrors) {
    if (m_bio) {
        {
            SigPipeGuard guard;
            BIO_free_all(m_bio);
        }
        ERR_clear_error();
        m_bio = nullptr;
        m_ssl = nullptr;
    }
    if (m_socket != -1) {
        int r = ::close(m_socket);
        int err = errno;
        m_socket = -1;
        if (r != 0 && !ignoreErrors && err != EINTR)
            return MapErrno(err);
    }
    return 0;
}

int32_t ZTSocket::CheckConnection() {
    if (!IsOpen())
        return ZTErr::ZTNET_CONNBROKEN;
    int fd = GetNativeHandle();
    if (fd < 0)
        return 0;
    if (m_ssl && SSL_pending(m_ssl) > 0)
        return 0;
    int r = PollOne(fd, POLLIN, 0);
    if (r < 0)
        return CloseOnLoss(MapErrno(errno));
    if (r == 0)
        return 0;
    int available = 0;
    if (ioctl(fd, FIONREAD, &available) != 0)
        return CloseOnLoss(MapErrno(errno));
    bool closed = available == 0;
    if (!closed && m_ssl) {
        // Bytes under TLS may be a session ticket or the peer's close notification.
        int flags = fcntl(fd, F_GETFL, 0);
        if (flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0) {
            char byte;
            const TlsCall call = RunTlsCall(m_ssl, [&] { return SSL_peek(m_ssl, &byte, 1); });
            const int peeked = call.result;
            const int sslError = call.sslError;
            ERR_clear_error();
            fcntl(fd, F_SETFL, flags);
            closed = peeked <= 0 && sslError != SSL_ERROR_WANT_READ && sslError != SSL_ERROR_WANT_WRITE;
        }
    }
    if (closed) {
        Close(1);
        return ZTErr::ZTNET_CLOSED;
    }
    return 0;
}

int32_t ZTSocket::Send(const void *data, uint32_t size, uint32_t &sentOut) {
    sentOut = 0;
    if (!IsOpen())
        return ZTErr::ZTNET_CONNBROKEN;
    int32_t rc = CheckConnection();
    if (rc != 0 && rc != ZTErr::ZTNET_WAITING)
        return rc;
    const uint8_t *bytes = static_cast<const uint8_t *>(data);
    while (sentOut < size) {
        uint32_t piece = size - sentOut;
        if (m_sendBlock != 0 && piece > m_sendBlock)
            piece = m_sendBlock;
        if (piece > 0x40000000u)
            piece = 0x40000000u;
        if (m_ssl) {
            const TlsCall call =
                RunTlsCall(m_ssl, [&] { return SSL_write(m_ssl, bytes + sentOut, static_cast<int>(piece)); });
            const int r = call.result;
            const int sslError = call.sslError;
            const int savedErrno = call.savedErrno;
            if (r > 0) {
                sentOut += static_cast<uint32_t>(r);
                continue;
            }
            int32_t code = 0;
            if (sslError == SSL_ERROR_WANT_READ || sslError == SSL_ERROR_WANT_WRITE)
                code = ZTErr::ZTNET_TIMEOUT;
            else if (sslError == SSL_ERROR_SYSCALL)
                code = savedErrno != 0 ? CodeOfErrno(savedErrno) : ZTErr::ZTNET_CONNBROKEN;
            return CloseOnLoss(TlsError("Send", code));
        }
        ssize_t r = ::send(m_socket, bytes + sentOut, piece, MSG_NOSIGNAL | (m_moreFollows ? MSG_MORE : 0));
        if (r > 0) {
            sentOut += static_cast<uint32_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        int32_t code = r < 0 ? MapErrno(errno) : ZTErr::ZTNET_CONNBROKEN;
        if (code == ZTErr::ZTNET_WAITING) {
            rc = Wait(0);
            if (rc != 0)
                return rc;
            continue;
        }
        return CloseOnLoss(code);
    }
    return 0;
}

int32_t ZTSocket::Receive(void *buffer, uint32_t size, uint32_t &receivedOut) {
    receivedOut = 0;
    if (!IsOpen())
        return ZTErr::ZTNET_CONNBROKEN;
    if (size == 0)
        return 0;
    uint32_t ask = size;
    if (m_receiveBlock != 0 && ask > m_receiveBlock)
        ask = m_receiveBlock;
    if (ask > 0x40000000u)
        ask = 0x40000000u;
    if (m_ssl) {
        // Bytes already decrypted need no wait; otherwise the time-out bounds the wait.
        if (SSL_pending(m_ssl) == 0) {
            int32_t rc = Wait(1);
            if (rc != 0)
                return rc;
        }
        const TlsCall call = RunTlsCall(m_ssl, [&] { return SSL_read(m_ssl, buffer, static_cast<int>(ask)); });
        const int r = call.result;
        const int sslError = call.sslError;
        const int savedErrno = call.savedErrno;
        if (r > 0) {
            receivedOut = static_cast<uint32_t>(r);
            return 0;
        }
        if (sslError == SSL_ERROR_ZERO_RETURN || (sslError == SSL_ERROR_SYSCALL && savedErrno == 0)) {
            ERR_clear_error();
            return CloseOnLoss(ZTErr::ZTNET_CLOSED);
        }
        if (sslError == SSL_ERROR_SSL && ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
            ERR_clear_error();
            return CloseOnLoss(ZTErr::ZTNET_CLOSED);
        }
        int32_t code = 0;
        if (sslError == SSL_ERROR_WANT_READ || sslError == SSL_ERROR_WANT_WRITE)
            code = ZTErr::ZTNET_TIMEOUT;
        else if (sslError == SSL_ERROR_SYSCALL)
            code = CodeOfErrno(savedErrno);
        return CloseOnLoss(TlsError("Receive", code));
    }
    // Bytes already waiting are taken without a wait; only an empty socket is waited for.
    bool waited = false;
    for (;;) {
        ssize_t r = ::recv(m_socket, buffer, ask, waited ? 0 : MSG_DONTWAIT);
        if (r < 0 && !waited && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int32_t rc = Wait(1);
            if (rc != 0)
                return rc;
            waited = true;
            continue;
        }
        if (r > 0) {
            receivedOut = static_cast<uint32_t>(r);
            return 0;
        }
        if (r == 0)
            return CloseOnLoss(ZTErr::ZTNET_CLOSED);
        if (errno == EINTR)
            continue;
        int32_t code = MapErrno(errno);
        // A blocking socket only gives up this way when its receive time-out ran out.
        if (code == ZTErr::ZTNET_WAITING)
            code = ZTErr::ZTNET_TIMEOUT;
        return CloseOnLoss(code);
    }
}

int32_t ZTGetLocalHostName(ZTString &nameOut) {
    nameOut = "localhost";
    int32_t rc = NetStartup();
    if (rc == 0) {
        char buffer[256];
        if (gethostname(buffer, sizeof(buffer)) == 0) {
            buffer[sizeof(buffer) - 1] = '\0';
            nameOut = buffer;
        } else {
            rc = MapErrno(errno);
        }
    }
    if (g_net.objects == 0)
        NetCleanup();
    return rc;
}
