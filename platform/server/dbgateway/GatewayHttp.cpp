#include "platform/server/dbgateway/GatewayHttp.h"

#include "platform/server/dbgateway/GatewayService.h"
#include "platform/sys/Settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace pgate {

namespace {

// Bodies beyond this size are refused; the gateway is a test peer.
constexpr size_t kMaxBody = 64u * 1024u * 1024u;

std::string Lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string &s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

using Clock = std::chrono::steady_clock;

// A setting in milliseconds or a count; the fallback when unset, not a number or not positive.
int64_t PositiveSetting(const char *name, int64_t fallback) {
    const std::string text = psys::GetSetting(name);
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    const int64_t value = std::stoll(text);
    return value > 0 ? value : fallback;
}

// A decimal Content-Length: digits only, no sign or blanks, at most kMaxBody.
bool ParseLength(const std::string &text, size_t &out) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = static_cast<size_t>(std::stoull(text));
    return out <= kMaxBody;
}

// A chunk size line: hex digits, optionally followed by ";extension"; at most kMaxBody.
bool ParseChunkSize(const std::string &line, size_t &out) {
    const std::string digits = Trim(line.substr(0, line.find(';')));
    if (digits.empty() || digits.size() > 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    out = static_cast<size_t>(std::stoull(digits, nullptr, 16));
    return out <= kMaxBody;
}

class Connection {
public:
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { ::close(fd_); }

    // Reads after this moment fail: a client that sends nothing, or too slowly, loses the connection.
    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }

    // Ends the sending side and reads what the client still sends, for a short while, so that
    // the close does not reset the connection before the client has read the last answer.
    void LingeringClose() {
        ::shutdown(fd_, SHUT_WR);
        char block[4096];
        size_t drained = 0;
        pollfd p{fd_, POLLIN, 0};
        while (drained < 65536 && ::poll(&p, 1, 200) > 0) {
            const ssize_t n = ::recv(fd_, block, sizeof block, 0);
            if (n <= 0)
                break;
            drained += static_cast<size_t>(n);
        }
    }

    // A line up to LF, without CR LF; false at the end of the connection.
    bool ReadLine(std::string &line) {
        line.clear();
        for (;;) {
            const size_t lf = buffer_.find('\n');
            if (lf != std::string::npos) {
                line = buffer_.substr(0, lf);
                buffer_.erase(0, lf + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return true;
            }
            if (buffer_.size() > 65536 || !Fill())
                return false;
        }
    }

    bool ReadBytes(size_t n, std::string &out) {
        while (buffer_.size() < n)
            if (!Fill())
                return false;
        out = buffer_.substr(0, n);
        buffer_.erase(0, n);
        return true;
    }

    bool Send(const std::string &data) {
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

private:
    bool Fill() {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 60000)));
            if (ready > 0)
                break;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        char block[16384];
        const ssize_t n = ::recv(fd_, block, sizeof block, 0);
        if (n <= 0)
            return false;
        buffer_.append(block, static_cast<size_t>(n));
        return true;
    }

    int fd_;
    std::string buffer_;
    Clock::time_point deadline_ = Clock::time_point::max();
};

struct HttpRequest {
    std::string method;
    std::string path;
    std::string version;
    std::string connection;
    std::string acceptEncoding;
    std::string body;
};

// 1 read, 0 end of connection (or idle too long, or too slow), -1 malformed.
int ReadRequest(Connection &c, HttpRequest &r, const Limits &limits) {
    std::string line;
    c.SetDeadline(Clock::now() + limits.idle);
    do {
        if (!c.ReadLine(line))
            return 0;
    } while (line.empty());
    // From the first line on, the whole request must arrive within the request time.
    c.SetDeadline(Clock::now() + limits.request);
    const size_t a = line.find(' ');
    const size_t b = line.rfind(' ');
    if (a == std::string::npos || b == a)
        return -1;
    r.method = line.substr(0, a);
    r.path = line.substr(a + 1, b - a - 1);
    r.version = line.substr(b + 1);
    bool hasLength = false;
    size_t length = 0;
    bool chunked = false;
    for (;;) {
        if (!c.ReadLine(line))
            return 0;
        if (line.empty())
            break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return -1;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            // A length that is not a plain number would leave the rest of the body to be read as the
            // next request; two different lengths likewise.
            size_t parsed = 0;
            if (!ParseLength(value, parsed) || (hasLength && parsed != length))
                return -1;
            hasLength = true;
            length = parsed;
        } else if (name == "transfer-encoding")
            chunked = Lower(value).find("chunked") != std::string::npos;
        else if (name == "connection")
            r.connection = Lower(value);
        else if (name == "accept-encoding")
            r.acceptEncoding = Lower(value);
    }
    r.body.clear();
    if (chunked) {
        for (;;) {
            if (!c.ReadLine(line))
                return 0;
            size_t size = 0;
            if (!ParseChunkSize(line, size))
                return -1;
            if (size == 0) {
                for (;;) {
                    if (!c.ReadLine(line))
                        return 0;
                    if (line.empty())
                        break;
                }
                break;
            }
            // Written so that no sum can wrap.
            if (size > kMaxBody - r.body.size())
                return -1;
            std::string part;
            if (!c.ReadBytes(size, part) || !c.ReadLine(line))
                return 0;
            r.body += part;
        }
    } else if (length > 0) {
        if (!c.ReadBytes(length, r.body))
            return 0;
    }
    return 1;
}

std::string Head(int status, const char *reason, size_t length, bool close, const char *type) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    head += std::string("Content-Type: ") + type + "\r\n";
    head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    return head + "\r\n";
}

void ServeConnection(int fd, Service &service, const Options &options, const Limits &limits) {
    Connection c(fd);
    for (;;) {
        HttpRequest r;
        const int got = ReadRequest(c, r, limits);
        if (got == 0)
            return;
        if (got < 0) {
            if (c.Send(Head(400, "Bad Request", 0, true, "text/plain")))
                c.LingeringClose();
            return;
        }
        const bool close = r.connection.find("close") != std::string::npos ||
                           (r.version == "HTTP/1.0" && r.connection.find("keep-alive") == std::string::npos);
        if (r.method == "POST" && r.path == "/__control") {
            const std::string answer = service.Control(r.body);
            if (!c.Send(Head(200, "OK", answer.size(), close, "text/plain") + answer) || close)
                return;
            continue;
        }
        if (r.method != "POST" || r.path != options.path) {
            const std::string text = "not found\n";
            if (!c.Send(Head(404, "Not Found", text.size(), close, "text/plain") + text) || close)
                return;
            continue;
        }
        const Reply reply = service.Handle(r.body, r.acceptEncoding.find("deflate") != std::string::npos);
        if (reply.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        if (reply.close)
            return;
        if (!c.Send(Head(200, "OK", reply.body.size(), close, "application/octet-stream") + reply.body) || close)
            return;
    }
}

} // namespace

int OpenListener(int32_t &port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

Limits LimitsFromSettings() {
    Limits limits;
    limits.idle = std::chrono::milliseconds(PositiveSetting("DBGATEWAY_IDLE_TIMEOUT_MS", limits.idle.count()));
    limits.request = std::chrono::milliseconds(PositiveSetting("DBGATEWAY_REQUEST_TIMEOUT_MS", limits.request.count()));
    limits.maxConnections = static_cast<int32_t>(PositiveSetting("DBGATEWAY_MAX_CONNECTIONS", limits.maxConnections));
    return limits;
}

void Serve(int listener, Service &service, const Options &options) {
    static const Limits limits = LimitsFromSettings();
    static std::atomic<int32_t> active{0};
    for (;;) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A client that does not read its answers must not hold the thread either.
        timeval sendTimeout{};
        sendTimeout.tv_sec = static_cast<time_t>(limits.request.count() / 1000);
        sendTimeout.tv_usec = static_cast<suseconds_t>((limits.request.count() % 1000) * 1000);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
        if (active.fetch_add(1) >= limits.maxConnections) {
            active.fetch_sub(1);
            const std::string text = "too many connections\n";
            const std::string answer = Head(503, "Service Unavailable", text.size(), true, "text/plain") + text;
            // Sent at once, before any request; what has arrived by now is read away without
            // waiting, so that the close does not reset the connection.
            if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0) {
                ::shutdown(fd, SHUT_WR);
                char block[4096];
                while (::recv(fd, block, sizeof block, MSG_DONTWAIT) > 0) {
                }
            }
            ::close(fd);
            continue;
        }
        std::thread([fd, &service, &options]() {
            ServeConnection(fd, service, options, limits);
            active.fetch_sub(1);
        }).detach();
    }
}

} // namespace pgate
