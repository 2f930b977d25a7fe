// The server end of dynamic data exchange: one registered service.
#pragma once

#include "platform/sys/DdeServiceHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace psys {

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

} // namespace psys
