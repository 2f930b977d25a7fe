// The client end of a dynamic data exchange conversation.
#pragma once

#include "platform/sys/Dde.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psys {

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

} // namespace psys
