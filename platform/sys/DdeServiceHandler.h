// A dynamic data exchange server's answers to its conversations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psys {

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

} // namespace psys
