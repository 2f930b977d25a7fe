// Base of the receivers of module messages. A module derives from it, subscribes to the ids it
// handles and creates the receiver with new: the constructor inserts it by priority into the
// session's message manager, which owns it from then on; the destructor takes it out again.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

class IxStorageReader;

class IxMsgEventReceiver {
public:
    explicit IxMsgEventReceiver(int32_t priority);
    // Slot 0.
    virtual ~IxMsgEventReceiver();

    IxMsgEventReceiver(const IxMsgEventReceiver &) = delete;
    IxMsgEventReceiver &operator=(const IxMsgEventReceiver &) = delete;

    // Slot 1: handles a message whose payload the reader holds; a non-zero result stops the
    // delivery and is its error. The base answers 0.
    [[nodiscard]] virtual int32_t OnMessage(int32_t id, IxStorageReader &reader);

    // Adds the id unless it is there.
    [[nodiscard]] int32_t Subscribe(int32_t id);
    // Removes every occurrence of the id.
    void Unsubscribe(int32_t id) { m_ids.RemoveKey(id); }
    // Callable from outside the plug-in, where this class's type information is not linked.
    __attribute__((no_sanitize("vptr"))) bool IsSubscribed(int32_t id) const { return m_ids.Find(id) >= 0; }
    int32_t GetPriority() const { return m_priority; }

private:
    ZTKeyArr m_ids;
    int32_t m_priority;
};
