#include "platform/server/dbgateway/GatewayHttp.h"

#include "platform/server/dbgateway/GatewayService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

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

class Connection {
public:
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { ::close(fd_); }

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
        char block[16384];
        const ssize_t n = ::recv(fd_, block, sizeof block, 0);
        if (n <= 0)
            return false;
        buffer_.append(block, static_cast<size_t>(n));
        return true;
    }

    int fd_;
    std::string buffer_;
};

struct HttpRequest {
    std::string method;
    std::string path;
    std::string version;
    std::string connection;
    std::string acceptEncoding;
    std::string body;
};

// 1 read, 0 end of connection, -1 malformed.
int ReadRequest(Connection &c, HttpRequest &r) {
    std::string line;
    do {
        if (!c.ReadLine(line))
            return 0;
    } while (line.empty());
    const size_t a = line.find(' ');
    const size_t b = line.rfind(' ');
    if (a == std::string::npos || b == a)
        return -1;
    r.method = line.substr(0, a);
    r.path = line.substr(a + 1, b - a - 1);
    r.version = line.substr(b + 1);
    long long length = -1;
    bool chunked = false;
    for (;;) {
        if (!c.ReadLine(line))
            return -1;
        if (line.empty())
            break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return -1;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length")
            length = std::strtoll(value.c_str(), nullptr, 10);
        else if (name == "transfer-encoding")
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
                return -1;
            const size_t size = std::strtoul(line.c_str(), nullptr, 16);
            if (size == 0) {
                while (c.ReadLine(line) && !line.empty()) {
                }
                break;
            }
            std::string part;
            if (r.body.size() + size > kMaxBody || !c.ReadBytes(size, part) || !c.ReadLine(line))
                return -1;
            r.body += part;
        }
    } else if (length > 0) {
        if (static_cast<size_t>(length) > kMaxBody || !c.ReadBytes(static_cast<size_t>(length), r.body))
            return -1;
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

void ServeConnection(int fd, Service &service, const Options &options) {
    Connection c(fd);
    for (;;) {
        HttpRequest r;
        const int got = ReadRequest(c, r);
        if (got == 0)
            return;
        if (got < 0) {
            c.Send(Head(400, "Bad Request", 0, true, "text/plain"));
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

void Serve(int listener, Service &service, const Options &options) {
    for (;;) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::thread([fd, &service, &options]() { ServeConnection(fd, service, options); }).detach();
    }
}

} // namespace pgate
