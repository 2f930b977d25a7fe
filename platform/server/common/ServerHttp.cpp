#include "platform/server/common/ServerHttp.h"

#include "platform/sys/Settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <thread>

namespace psrv {

namespace {

std::atomic<int64_t> gAccepted{0};

// Bodies beyond this size are refused; the servers are test peers.
constexpr uint64_t kMaxBody = 64u * 1024u * 1024u;
constexpr size_t kMaxHeadLine = 65536;
constexpr size_t kMaxHeadFields = 100;

using Clock = std::chrono::steady_clock;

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

// A setting in milliseconds or a count; the fallback when unset, not a number or not positive.
int64_t PositiveSetting(const std::string &name, int64_t fallback) {
    uint64_t value = 0;
    if (!ParseBoundedNumber(psys::GetSetting(name), 1000000000ull, value) || value == 0)
        return fallback;
    return static_cast<int64_t>(value);
}

// A chunk size line: hex digits, optionally followed by ";extension", at most kMaxBody.
bool ParseChunkSize(const std::string &line, uint64_t &out) {
    const std::string digits = Trim(line.substr(0, line.find(';')));
    if (digits.empty() || digits.size() > 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    out = std::stoull(digits, nullptr, 16);
    return out <= kMaxBody;
}

class Connection {
public:
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { ::close(fd_); }

    // Reads after this moment fail: a client that sends nothing, or too slowly, loses the connection.
    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }
    bool HasBuffered() const { return start_ < buffer_.size(); }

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

    // A line up to LF, without CR LF; false at the end of the connection. What is read is
    // passed over, not erased: many short lines (small chunks) must not move the buffer each.
    bool ReadLine(std::string &line) {
        line.clear();
        size_t searched = start_;
        for (;;) {
            const size_t lf = buffer_.find('\n', searched);
            if (lf != std::string::npos) {
                line.assign(buffer_, start_, lf - start_);
                start_ = lf + 1;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return true;
            }
            if (buffer_.size() - start_ > kMaxHeadLine)
                return false;
            // Fill moves the unread rest to the front.
            searched = buffer_.size() - start_;
            if (!Fill())
                return false;
        }
    }

    // What is buffered first, the rest received straight into `out`: a large body is copied once.
    bool ReadBytes(size_t n, std::string &out) {
        const size_t buffered = std::min(n, buffer_.size() - start_);
        out.append(buffer_, start_, buffered);
        start_ += buffered;
        size_t at = out.size();
        const size_t end = at + (n - buffered);
        while (at < end) {
            // Grown as the bytes come, so that an announced length alone takes no memory; once a
            // mebibyte has come, the whole announced rest is made room for, so that a large body
            // is moved once at most.
            if (at == out.size()) {
                const size_t want = std::min(end, at + (size_t(1) << 20));
                if (want > out.capacity())
                    out.reserve(at >= (size_t(1) << 20) ? end : std::min(end, std::max(want, 2 * out.capacity())));
                out.resize(want);
            }
            const ssize_t got = Receive(&out[at], out.size() - at);
            if (got <= 0) {
                out.resize(at);
                return false;
            }
            at += static_cast<size_t>(got);
        }
        return true;
    }

    bool Send(const std::string &data) { return Send(data, std::string()); }

    // Both parts in as few calls as the system takes, without joining them first. With `more`
    // the system holds a short last piece back for what follows.
    bool Send(const std::string &head, const std::string &body, bool more = false) {
        size_t done = 0;
        const size_t total = head.size() + body.size();
        while (done < total) {
            iovec parts[2];
            int count = 0;
            if (done < head.size())
                parts[count++] = {const_cast<char *>(head.data() + done), head.size() - done};
            const size_t inBody = done > head.size() ? done - head.size() : 0;
            if (inBody < body.size())
                parts[count++] = {const_cast<char *>(body.data() + inBody), body.size() - inBody};
            msghdr message{};
            message.msg_iov = parts;
            message.msg_iovlen = static_cast<size_t>(count);
            const ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL | (more ? MSG_MORE : 0));
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // `size` bytes of the open file from its start, straight from the file to the socket.
    bool SendFile(int file, uint64_t size) {
        off_t at = 0;
        while (static_cast<uint64_t>(at) < size) {
            const ssize_t n = ::sendfile(fd_, file, &at, static_cast<size_t>(std::min<uint64_t>(size - at, 1u << 30)));
            if (n <= 0)
                return false;
        }
        return true;
    }

private:
    // Takes what is waiting at once; otherwise waits until the deadline. The count, or 0 at the
    // end of the connection, or -1.
    ssize_t Receive(char *dest, size_t size) {
        const ssize_t ready = ::recv(fd_, dest, size, MSG_DONTWAIT);
        if (ready >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return ready;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0)
                return -1;
            pollfd p{fd_, POLLIN, 0};
            const int waited = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 60000)));
            if (waited > 0)
                break;
            if (waited < 0 && errno != EINTR)
                return -1;
        }
        return ::recv(fd_, dest, size, 0);
    }

    // Drops what was read before it appends, so the buffer holds at most the unread rest.
    bool Fill() {
        char block[65536];
        const ssize_t n = Receive(block, sizeof block);
        if (n <= 0)
            return false;
        buffer_.erase(0, start_);
        start_ = 0;
        buffer_.append(block, static_cast<size_t>(n));
        return true;
    }

    int fd_;
    std::string buffer_;
    size_t start_ = 0; // the first byte of buffer_ not read yet
    Clock::time_point deadline_ = Clock::time_point::max();
};

// 1 read, 0 end of connection (or idle too long, or too slow), -1 malformed.
int ReadRequest(Connection &c, Request &r, const Limits &limits) {
    std::string line;
    if (!c.HasBuffered())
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
    r.target = line.substr(a + 1, b - a - 1);
    r.version = line.substr(b + 1);
    bool hasLength = false;
    uint64_t length = 0;
    bool chunked = false;
    for (;;) {
        if (!c.ReadLine(line))
            return 0;
        if (line.empty())
            break;
        const size_t colon = line.find(':');
        if (colon == std::string::npos || r.headers.size() >= kMaxHeadFields)
            return -1;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        r.headers.emplace_back(name, value);
        if (name == "content-length") {
            // A length that is not a plain number, or two different ones, would leave part of the
            // body to be read as the next request.
            uint64_t parsed = 0;
            if (!ParseBoundedNumber(value, kMaxBody, parsed) || (hasLength && parsed != length))
                return -1;
            hasLength = true;
            length = parsed;
        } else if (name == "transfer-encoding") {
            if (Lower(value) != "chunked")
                return -1;
            chunked = true;
        }
    }
    if (chunked && hasLength)
        return -1;
    r.body.clear();
    if (chunked) {
        for (;;) {
            if (!c.ReadLine(line))
                return 0;
            uint64_t size = 0;
            if (!ParseChunkSize(line, size))
                return -1;
            if (size == 0) {
                do {
                    if (!c.ReadLine(line))
                        return 0;
                } while (!line.empty());
                break;
            }
            // Written so that no sum can wrap.
            if (size > kMaxBody - r.body.size())
                return -1;
            if (!c.ReadBytes(static_cast<size_t>(size), r.body) || !c.ReadLine(line))
                return 0;
            if (!line.empty())
                return -1;
        }
    } else if (length > 0) {
        if (!c.ReadBytes(static_cast<size_t>(length), r.body))
            return 0;
    }
    return 1;
}

// The head and the lead; `fileSize` bytes of a file follow the body.
std::string Head(const Response &answer, bool close, uint64_t fileSize = 0) {
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + answer.reason + "\r\n";
    head += "Content-Type: " + answer.type + "\r\n";
    head += "Content-Length: " + std::to_string(answer.lead.size() + answer.body.size() + fileSize) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    return head + "\r\n" + answer.lead;
}

Response Plain(int status, const char *reason, const char *text) {
    Response answer;
    answer.status = status;
    answer.reason = reason;
    answer.type = "text/plain";
    answer.body = text;
    return answer;
}

void ServeConnection(int fd, const Handler &handler, const Limits &limits) {
    Connection c(fd);
    for (;;) {
        Request r;
        const int got = ReadRequest(c, r, limits);
        if (got == 0)
            return;
        if (got < 0) {
            if (c.Send(Head(Plain(400, "Bad Request", ""), true)))
                c.LingeringClose();
            return;
        }
        const std::string connection = Lower(r.Header("connection"));
        bool close = connection.find("close") != std::string::npos ||
                     (r.version == "HTTP/1.0" && connection.find("keep-alive") == std::string::npos);
        Response answer = handler(r);
        // A file cut short on purpose goes the ordinary way, as a body read whole.
        if (!answer.file.empty() && answer.truncateTo > 0) {
            std::ifstream in(answer.file, std::ios::binary);
            answer.body.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            answer.file.clear();
        }
        if (answer.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        if (answer.drop)
            return;
        close = close || answer.close;
        if (answer.truncateTo > 0 && answer.truncateTo < answer.lead.size() + answer.body.size()) {
            const std::string whole = answer.lead + answer.body;
            Response bare = answer;
            bare.lead.clear();
            bare.body = whole;
            c.Send(Head(bare, true) + whole.substr(0, answer.truncateTo));
            return;
        }
        if (!answer.file.empty()) {
            const int file = ::open(answer.file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (file < 0 || ::fstat(file, &info) != 0) {
                if (file >= 0)
                    ::close(file);
                c.Send(Head(Plain(500, "Internal Server Error", ""), true));
                return;
            }
            const uint64_t size = static_cast<uint64_t>(info.st_size);
            const bool sent = c.Send(Head(answer, close, size), answer.body, size > 0) && c.SendFile(file, size);
            ::close(file);
            if (!sent || close)
                return;
            continue;
        }
        if (!c.Send(Head(answer, close), answer.body) || close || answer.hangUp)
            return;
    }
}

} // namespace

int64_t AcceptedConnections() {
    return gAccepted.load();
}

bool TakeLine(std::string &buffer, std::string &line) {
    const size_t lf = buffer.find('\n');
    if (lf == std::string::npos)
        return false;
    line = buffer.substr(0, lf);
    buffer.erase(0, lf + 1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string Request::Header(const std::string &lowerName) const {
    for (const auto &[name, value] : headers)
        if (name == lowerName)
            return value;
    return std::string();
}

bool ParseBoundedNumber(const std::string &text, uint64_t bound, uint64_t &out) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoull(text);
    return out <= bound;
}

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

bool WritePortFile(const std::string &file, int32_t port) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out)
            return false;
        out << port << "\n";
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

int ListenAndAnnounce(int32_t &port, const std::string &portFile, const char *program) {
    const int listener = OpenListener(port);
    if (listener < 0) {
        std::perror((std::string(program) + ": listen").c_str());
        return -1;
    }
    std::cout << port << std::endl;
    if (!portFile.empty() && !WritePortFile(portFile, port)) {
        std::perror((std::string(program) + ": port file").c_str());
        ::close(listener);
        return -1;
    }
    return listener;
}

Limits LimitsFromSettings(const std::string &prefix) {
    Limits limits;
    limits.idle = std::chrono::milliseconds(PositiveSetting(prefix + "_IDLE_TIMEOUT_MS", limits.idle.count()));
    limits.request = std::chrono::milliseconds(PositiveSetting(prefix + "_REQUEST_TIMEOUT_MS", limits.request.count()));
    limits.maxConnections = static_cast<int32_t>(PositiveSetting(prefix + "_MAX_CONNECTIONS", limits.maxConnections));
    return limits;
}

void Serve(int listener, Handler handler, const Limits &limits) {
    auto shared = std::make_shared<const Handler>(std::move(handler));
    auto active = std::make_shared<std::atomic<int32_t>>(0);
    for (;;) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        ++gAccepted;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A client that does not read its answers must not hold the thread either.
        timeval sendTimeout{};
        sendTimeout.tv_sec = static_cast<time_t>(limits.request.count() / 1000);
        sendTimeout.tv_usec = static_cast<suseconds_t>((limits.request.count() % 1000) * 1000);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
        if (active->fetch_add(1) >= limits.maxConnections) {
            active->fetch_sub(1);
            const Response busy = Plain(503, "Service Unavailable", "too many connections\n");
            const std::string answer = Head(busy, true) + busy.body;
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
        std::thread([fd, shared, active, limits]() {
            ServeConnection(fd, *shared, limits);
            active->fetch_sub(1);
        }).detach();
    }
}

void ServeInBackground(int listener, Handler handler, const Limits &limits) {
    std::thread([listener, handler = std::move(handler), limits]() mutable {
        Serve(listener, std::move(handler), limits);
    }).detach();
}

} // namespace psrv
