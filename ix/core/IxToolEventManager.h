// The session's tool receivers in the order they registered. A receiver is appended without
// looking for it first: each registers once, from its constructor.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "ix/core/IxToolEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxToolEventReceiverArr.h"

class IxToolEventManager {
public:
    IxToolEventManager();
    virtual ~IxToolEventManager();

    IxToolEventManager(const IxToolEventManager &) = delete;
    IxToolEventManager &operator=(const IxToolEventManager &) = delete;

    // The session's manager, or null.
    static IxToolEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxToolEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxToolEventReceiverArr &GetReceivers() const { return m_receivers; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxToolEventReceiver *receiver);
    void Unregister(const IxToolEventReceiver *receiver);

private:
    IxToolEventReceiverArr m_receivers;
};
