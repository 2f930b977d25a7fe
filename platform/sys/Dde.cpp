#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/DdeServiceHandler.h"
#include "platform/sys/PrivateFolder.h"

#include "platform/sys/Settings.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace psys {
namespace {

// Frame: kind (1 byte), payload length (4 bytes little-endian), payload.
constexpr uint8_t kFrameConnect = 1; // topic
constexpr uint8_t kFrameExecute = 2; // format, data
constexpr uint8_t kFrameRequest = 3; // format, item
constexpr uint8_t kFrameAck = 0x81;  // empty
constexpr uint8_t kFrameNack = 0x82; // empty
constexpr uint8_t kFrameData = 0x83; // data
constexpr std::size_t kHeaderSize = 5;
constexpr uint32_t kMaxPayload = 16u << 20;
constexpr int kServerReplyTimeoutMs = 5000;

using Clock = std::chrono::steady_clock;

void PutU32(std::vector<uint8_t> &out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t *p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::vector<uint8_t> Frame(uint8_t kind, const std::vector<uint8_t> &payload) {
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + payload.size());
    out.push_back(kind);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

int RemainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

Clock::time_point DeadlineIn(int timeoutMs) {
    return Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
}

// Whole buffer out on a non-blocking socket; false on failure or when the deadline passed.
bool SendAll(int fd, const std::vector<uint8_t> &bytes, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            int r = ::poll(&p, 1, RemainingMs(deadline));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

enum class ReadResult { Ok, Timeout, Closed };

ReadResult ReadExact(int fd, uint8_t *buf, std::size_t size, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::recv(fd, buf + done, size - done, 0);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0)
            return ReadResult::Closed;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return ReadResult::Closed;
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, RemainingMs(deadline));
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0)
            return ReadResult::Timeout;
        if (r < 0)
            return ReadResult::Closed;
    }
    return ReadResult::Ok;
}

bool PeerIsUs(int fd) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == ::geteuid();
}

bool ValidServiceName(const std::string &service) {
    if (service.empty() || service.size() > 64 || service[0] == '.')
        return false;
    return std::all_of(service.begin(), service.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// Service names compare without regard to case, so the socket is named in lower case.
uint32_t ServicePath(const std::string &service, const char *suffix, std::string &path) {
    if (!ValidServiceName(service))
        return ddeerr::kInvalidParameter;
    std::string folder;
    if (uint32_t err = DdeSocketFolder(folder))
        return err;
    std::string name = service;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    path = folder + "/" + name + suffix;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path))
        return ddeerr::kInvalidParameter;
    return ddeerr::kNone;
}

sockaddr_un SocketAddress(const std::string &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return addr;
}

} // namespace

uint32_t DdeSocketFolder(std::string &folder) {
    return PrivateFolder("DDE_DIR", "vesk-dde", folder) ? ddeerr::kNone : ddeerr::kSysError;
}

// --- Client ---

DdeClient::DdeClient() {
    std::string folder;
    m_error = DdeSocketFolder(folder);
}

DdeClient::~DdeClient() {
    Disconnect();
}

void DdeClient::Disconnect() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool DdeClient::Connect(const std::string &service, const std::string &topic, int timeoutMs) {
    Disconnect();
    std::string path;
    if ((m_error = ServicePath(service, "", path)) != ddeerr::kNone)
        return false;
    m_error = ddeerr::kNoConversation;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr = SocketAddress(path);
    // A listening socket of the same user accepts at once; anything else is no conversation.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || !PeerIsUs(fd)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    std::vector<uint8_t> payload(topic.begin(), topic.end());
    uint8_t kind = 0;
    std::vector<uint8_t> reply;
    if (!Transact(kFrameConnect, payload, timeoutMs, ddeerr::kNoConversation, kind, reply) || kind != kFrameAck) {
        Disconnect();
        m_error = ddeerr::kNoConversation;
        return false;
    }
    m_error = ddeerr::kNone;
    return true;
}

bool DdeClient::Transact(uint8_t kind, const std::vector<uint8_t> &payload, int timeoutMs, uint32_t timeoutError,
                         uint8_t &replyKind, std::vector<uint8_t> &reply) {
    if (m_fd < 0) {
        m_error = ddeerr::kNoConversation;
        return false;
    }
    auto deadline = DeadlineIn(timeoutMs);
    uint8_t header[kHeaderSize];
    ReadResult result = ReadResult::Closed;
    if (SendAll(m_fd, Frame(kind, payload), deadline)) {
        result = ReadExact(m_fd, header, kHeaderSize, deadline);
        if (result == ReadResult::Ok) {
            uint32_t length = GetU32(header + 1);
            if (length > kMaxPayload) {
                result = ReadResult::Closed;
            } else {
                reply.assign(length, 0);
                result = ReadExact(m_fd, reply.data(), length, deadline);
            }
        }
    } else if (RemainingMs(deadline) == 0) {
        result = ReadResult::Timeout;
    }
    if (result != ReadResult::Ok) {
        // A late answer would be taken for the next one, so the conversation ends here.
        Disconnect();
        m_error = result == ReadResult::Timeout ? timeoutError : ddeerr::kServerDied;
        return false;
    }
    replyKind = header[0];
    m_error = ddeerr::kNone;
    return true;
}

bool DdeClient::Execute(const void *data, std::size_t size, uint32_t format, int timeoutMs) {
    if (size > kMaxPayload - 4) {
        m_error = ddeerr::kInvalidParameter;
        return false;
    }
    std::vector<uint8_t> payload;
    payload.reserve(4 + size);
    PutU32(payload, format);
    const auto *bytes = static_cast<const uint8_t *>(data);
    payload.insert(payload.end(), bytes, bytes + size);
    uint8_t kind = 0;
    std::vector<uint8_t> reply;
    if (!Transact(kFrameExecute, payload, timeoutMs, ddeerr::kExecuteTimeout, kind, reply))
        return false;
    if (kind != kFrameAck) {
        m_error = ddeerr::kNotProcessed;
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> DdeClient::Request(const std::string &item, uint32_t format, int timeoutMs) {
    std::vector<uint8_t> payload;
    PutU32(payload, format);
    payload.insert(payload.end(), item.begin(), item.end());
    uint8_t kind = 0;
    std::vector<uint8_t> reply;
    if (!Transact(kFrameRequest, payload, timeoutMs, ddeerr::kRequestTimeout, kind, reply))
        return std::nullopt;
    if (kind != kFrameData) {
        m_error = ddeerr::kNotProcessed;
        return std::nullopt;
    }
    return reply;
}

// --- Server ---

struct DdeServer::Conversation {
    uint64_t id = 0;
    int fd = -1;
    bool connected = false;
    std::string topic;
    std::vector<uint8_t> in;
};

DdeServer::DdeServer(DdeServiceHandler &handler) : m_handler(handler) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_wakeRead = fds[0];
        m_wakeWrite = fds[1];
    }
}

DdeServer::~DdeServer() {
    CloseAll();
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

void DdeServer::CloseAll() {
    for (Conversation *conv : m_conversations) {
        ::close(conv->fd);
        delete conv;
    }
    m_conversations.clear();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        // Removed while the lock is still held, so that no successor's socket is taken away.
        ::unlink(m_socketPath.c_str());
    }
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

uint32_t DdeServer::Register(const std::string &service) {
    if (m_listenFd >= 0)
        return ddeerr::kBusy;
    std::string lockPath;
    if (uint32_t err = ServicePath(service, "", m_socketPath))
        return err;
    if (uint32_t err = ServicePath(service, ".lock", lockPath))
        return err;
    int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0)
        return ddeerr::kSysError;
    // The lock, not the socket file, says who serves: it goes with the process that holds it.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFd);
        return errno == EWOULDBLOCK ? ddeerr::kBusy : ddeerr::kSysError;
    }
    ::unlink(m_socketPath.c_str()); // left by a server that died
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un addr = SocketAddress(m_socketPath);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(fd, 16) != 0) {
        if (fd >= 0)
            ::close(fd);
        ::close(lockFd);
        return ddeerr::kSysError;
    }
    ::chmod(m_socketPath.c_str(), 0600);
    m_lockFd = lockFd;
    m_listenFd = fd;
    return ddeerr::kNone;
}

void DdeServer::Stop() {
    if (m_wakeWrite >= 0) {
        char c = 1;
        ssize_t ignored = ::write(m_wakeWrite, &c, 1);
        (void)ignored;
    }
}

void DdeServer::Run() {
    while (Poll(-1)) {
    }
}

void DdeServer::Accept() {
    for (;;) {
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!PeerIsUs(fd)) {
            ::close(fd);
            continue;
        }
        auto *conv = new Conversation;
        conv->fd = fd;
        conv->id = m_nextId++;
        m_conversations.push_back(conv);
    }
}

bool DdeServer::Dispatch(Conversation &conv, uint8_t kind, const std::vector<uint8_t> &payload) {
    uint8_t replyKind = kFrameNack;
    std::vector<uint8_t> reply;
    bool keep = true;
    if (!conv.connected) {
        if (kind != kFrameConnect)
            return false;
        std::string topic(payload.begin(), payload.end());
        if (m_handler.AcceptTopic(conv.id, topic)) {
            conv.connected = true;
            conv.topic = topic;
            replyKind = kFrameAck;
        } else {
            keep = false;
        }
    } else if ((kind == kFrameExecute || kind == kFrameRequest) && payload.size() >= 4) {
        uint32_t format = GetU32(payload.data());
        if (kind == kFrameExecute) {
            std::vector<uint8_t> data(payload.begin() + 4, payload.end());
            if (m_handler.Execute(conv.id, conv.topic, data, format))
                replyKind = kFrameAck;
        } else {
            std::string item(payload.begin() + 4, payload.end());
            if (auto data = m_handler.Request(conv.id, conv.topic, item, format)) {
                replyKind = kFrameData;
                reply = std::move(*data);
            }
        }
    } else {
        return false;
    }
    if (!SendAll(conv.fd, Frame(replyKind, reply), DeadlineIn(kServerReplyTimeoutMs)))
        return false;
    return keep;
}

bool DdeServer::ReadFrom(Conversation &conv) {
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::recv(conv.fd, buf, sizeof(buf), 0);
        if (n > 0) {
            conv.in.insert(conv.in.end(), buf, buf + n);
            if (static_cast<std::size_t>(n) < sizeof(buf))
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return false; // closed or failed
    }
    while (conv.in.size() >= kHeaderSize) {
        uint32_t length = GetU32(conv.in.data() + 1);
        if (length > kMaxPayload)
            return false;
        if (conv.in.size() < kHeaderSize + length)
            break;
        uint8_t kind = conv.in[0];
        std::vector<uint8_t> payload(conv.in.begin() + kHeaderSize, conv.in.begin() + kHeaderSize + length);
        conv.in.erase(conv.in.begin(), conv.in.begin() + kHeaderSize + length);
        if (!Dispatch(conv, kind, payload))
            return false;
    }
    return true;
}

bool DdeServer::Poll(int timeoutMs) {
    if (m_stopped)
        return false;
    std::vector<pollfd> fds;
    fds.push_back({m_wakeRead, POLLIN, 0});
    fds.push_back({m_listenFd, POLLIN, 0});
    for (Conversation *conv : m_conversations)
        fds.push_back({conv->fd, POLLIN, 0});
    int r = ::poll(fds.data(), fds.size(), timeoutMs);
    if (r <= 0)
        return true;
    if (fds[0].revents) {
        char drain[64];
        while (::read(m_wakeRead, drain, sizeof(drain)) > 0) {
        }
        m_stopped = true;
        return false;
    }
    // Conversations first: the list grows when new ones are accepted.
    std::vector<Conversation *> ended;
    for (std::size_t i = 2; i < fds.size(); ++i) {
        if (!fds[i].revents)
            continue;
        Conversation *conv = m_conversations[i - 2];
        if (!ReadFrom(*conv))
            ended.push_back(conv);
    }
    for (Conversation *conv : ended) {
        if (conv->connected)
            m_handler.Disconnected(conv->id, conv->topic);
        ::close(conv->fd);
        m_conversations.erase(std::find(m_conversations.begin(), m_conversations.end(), conv));
        delete conv;
    }
    if (fds[1].revents)
        Accept();
    return !m_stopped;
}

// --- Partner programs ---

namespace {
std::mutex g_partnerMutex;
std::vector<pid_t> g_partners;

int CollectLocked() {
    g_partners.erase(std::remove_if(g_partners.begin(), g_partners.end(),
                                    [](pid_t pid) {
                                        int status = 0;
                                        pid_t r = ::waitpid(pid, &status, WNOHANG);
                                        return r == pid || (r < 0 && errno == ECHILD);
                                    }),
                     g_partners.end());
    return static_cast<int>(g_partners.size());
}
} // namespace

int StartDdePartner(const std::string &program, const std::vector<std::string> &args) {
    std::lock_guard<std::mutex> lock(g_partnerMutex);
    CollectLocked();
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return ENOMEM;
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    int err = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err == 0)
        g_partners.push_back(pid);
    return err;
}

int CollectDdePartners() {
    std::lock_guard<std::mutex> lock(g_partnerMutex);
    return CollectLocked();
}

} // namespace psys
