// What a test sees of the module messages: those still queued in the session's message manager
// (posted, not yet delivered) and those a recording receiver got when they were delivered, each
// as its id and payload bytes (the storage type first, as posted). The bytes a test expects are
// built with PayloadBytes in the record format's encodings (integers most significant first).
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxStorageReader.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <vector>

namespace testsupport {

struct ModuleMessage {
    int32_t id = 0;
    std::vector<uint8_t> payload;
    bool operator==(const ModuleMessage &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const ModuleMessage &message) {
    out << message.id << " [";
    for (size_t i = 0; i < message.payload.size(); ++i)
        out << (i ? " " : "") << int(message.payload[i]);
    return out << "]";
}

inline std::vector<uint8_t> BytesOf(const ZTBuffer *buffer) {
    if (!buffer || buffer->GetSize() == 0)
        return {};
    return std::vector<uint8_t>(buffer->GetData(), buffer->GetData() + buffer->GetSize());
}

// The manager's queue, first to be delivered first.
inline std::vector<ModuleMessage> QueuedMessages(const IxMsgEventManager &manager) {
    std::vector<ModuleMessage> out;
    for (int32_t i = 0; i < manager.GetQueuedCount(); ++i)
        out.push_back({manager.GetQueuedId(i), BytesOf(manager.GetQueuedPayload(i))});
    return out;
}

// The queued messages counted by id, taken away from the queue.
inline std::map<int32_t, int32_t> TakeQueuedCounts(IxMsgEventManager &manager) {
    std::map<int32_t, int32_t> out;
    for (const ModuleMessage &m : QueuedMessages(manager)) {
        ++out[m.id];
        manager.RemoveQueued(m.id);
    }
    return out;
}

// Records every delivered message of its ids into the log and lets the delivery go on. Made with
// new: the session's message manager owns it, as every receiver. The log must outlive the
// deliveries.
class ModuleMessageRecorder : public IxMsgEventReceiver {
public:
    ModuleMessageRecorder(std::vector<ModuleMessage> &log, std::initializer_list<int32_t> ids, int32_t priority = 100)
        : IxMsgEventReceiver(priority), m_log(log) {
        for (int32_t id : ids)
            m_ok = Subscribe(id) == 0 && m_ok;
    }
    bool Subscribed() const { return m_ok; }
    int32_t OnMessage(int32_t id, IxStorageReader &reader) override {
        m_log.push_back({id, BytesOf(reader.GetBuffer())});
        return 0;
    }

private:
    std::vector<ModuleMessage> &m_log;
    bool m_ok = true;
};

// A payload as the record writer writes it.
class PayloadBytes {
public:
    PayloadBytes &Int(int32_t value) { return Put(static_cast<uint32_t>(value), 4); }
    PayloadBytes &Short(int16_t value) { return Put(static_cast<uint16_t>(value), 2); }
    PayloadBytes &Text(const std::u16string &text) {
        Int(static_cast<int32_t>(text.size()));
        for (char16_t unit : text)
            Short(static_cast<int16_t>(unit));
        return *this;
    }
    std::vector<uint8_t> Bytes() const { return m_bytes; }
    operator std::vector<uint8_t>() const { return m_bytes; }

private:
    PayloadBytes &Put(uint32_t value, int32_t bytes) {
        for (int32_t shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

} // namespace testsupport
