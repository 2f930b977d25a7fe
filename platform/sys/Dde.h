// Dynamic data exchange between the programs of one user. A server program registers a service
// name and answers conversations on topics; a client connects to (service, topic), sends execute
// blocks and requests items, each with a time limit.
//
// Conversations run over Unix-domain sockets in a private folder: setting DDE_DIR, else
// $XDG_RUNTIME_DIR/vesk-dde, else $TMPDIR (or /tmp)/vesk-dde-<uid>. The folder must belong to the
// user and be closed to everybody else (mode 0700; created so when missing), and both ends
// check that the other runs as the same user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psys {

// Error numbers of the exchange, the values of the platform's DDE library.
namespace ddeerr {
constexpr uint32_t kNone = 0;
constexpr uint32_t kBusy = 0x4001;             // the service is registered by another server
constexpr uint32_t kRequestTimeout = 0x4002;   // no answer to a request in time
constexpr uint32_t kExecuteTimeout = 0x4005;   // no answer to an execute in time
constexpr uint32_t kInvalidParameter = 0x4006; // bad service name, folder path too long
constexpr uint32_t kNotProcessed = 0x4009;     // the partner refused the transaction
constexpr uint32_t kNoConversation = 0x400A;   // nobody serves the service and topic
constexpr uint32_t kServerDied = 0x400E;       // the partner ended the conversation
constexpr uint32_t kSysError = 0x400F;         // the socket folder is not usable
} // namespace ddeerr

// Data format numbers.
constexpr uint32_t kDdeFormatText = 1;

// The folder of the service sockets, created when missing; kSysError when it is not a folder of
// this user that only the user can enter.
uint32_t DdeSocketFolder(std::string &folder);

// One client instance with at most one conversation.
class DdeClient {
public:
    // LastError() is kSysError afterwards when the socket folder cannot be used.
    DdeClient();
    ~DdeClient();
    DdeClient(const DdeClient &) = delete;
    DdeClient &operator=(const DdeClient &) = delete;

    // The error of the last operation (0 after a success).
    uint32_t LastError() const { return m_error; }

    // Opens a conversation; false (kNoConversation) when no server of the service accepts the
    // topic within the time limit.
    bool Connect(const std::string &service, const std::string &topic, int timeoutMs = 5000);
    bool IsConnected() const { return m_fd >= 0; }
    // Sends a block and waits for the server's acknowledgement: false with kNotProcessed when the
    // server refused it, kExecuteTimeout when it did not answer in time (the conversation then
    // ends), kServerDied when it went away.
    bool Execute(const void *data, std::size_t size, uint32_t format, int timeoutMs);
    // The data of an item; nothing (kNotProcessed) when the server has none, kRequestTimeout or
    // kServerDied as for Execute.
    std::optional<std::vector<uint8_t>> Request(const std::string &item, uint32_t format, int timeoutMs);
    void Disconnect();

private:
    bool Transact(uint8_t kind, const std::vector<uint8_t> &payload, int timeoutMs, uint32_t timeoutError,
                  uint8_t &replyKind, std::vector<uint8_t> &reply);

    int m_fd = -1;
    uint32_t m_error = ddeerr::kNone;
};

// What a server does with its conversations; every call runs on the serving thread and names
// the conversation by a number unique within the server.
class DdeServiceHandler {
public:
    virtual ~DdeServiceHandler() = default;
    virtual bool AcceptTopic(uint64_t conversation, const std::string &topic) = 0;
    // True acknowledges the block, false refuses it.
    virtual bool Execute(uint64_t conversation, const std::string &topic, const std::vector<uint8_t> &data,
                         uint32_t format) = 0;
    virtual std::optional<std::vector<uint8_t>> Request(uint64_t conversation, const std::string &topic,
                                                        const std::string &item, uint32_t format) = 0;
    // Only for conversations whose topic was accepted.
    virtual void Disconnected(uint64_t conversation, const std::string &topic) {
        (void)conversation;
        (void)topic;
    }
};

class DdeServer {
public:
    explicit DdeServer(DdeServiceHandler &handler);
    // Unregisters the service and ends every conversation.
    ~DdeServer();
    DdeServer(const DdeServer &) = delete;
    DdeServer &operator=(const DdeServer &) = delete;

    // Registers the service: kBusy when another server (in any process) holds the name.
    uint32_t Register(const std::string &service);
    // Waits up to timeoutMs for work and handles what came; false once Stop() was called.
    bool Poll(int timeoutMs);
    // Serves until Stop().
    void Run();
    // Safe from any thread and from a signal handler.
    void Stop();

private:
    struct Conversation;
    void Accept();
    bool ReadFrom(Conversation &conv);
    bool Dispatch(Conversation &conv, uint8_t kind, const std::vector<uint8_t> &payload);
    void CloseAll();

    DdeServiceHandler &m_handler;
    std::string m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    bool m_stopped = false;
    uint64_t m_nextId = 1;
    std::vector<Conversation *> m_conversations;
};

// Starts the program that serves a conversation, with the given arguments (no shell) and with
// standard input and output on /dev/null; 0 or the system's error number. Partners that have
// ended since are collected on every start.
int StartDdePartner(const std::string &program, const std::vector<std::string> &args);
// Collects the partners that have ended; the number still running.
int CollectDdePartners();

} // namespace psys
