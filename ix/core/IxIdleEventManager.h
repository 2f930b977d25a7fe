// The session's idle receivers in the order they registered, and the switch with which the host's
// idle task is suspended.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxIdleEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxIdleEventReceiverArr.h"

class IxIdleEventManager : public zentavia::NonCopyable {
public:
    IxIdleEventManager();
    ~IxIdleEventManager() override;

    // The session's manager, or null.
    static IxIdleEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxIdleEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxIdleEventReceiverArr &GetReceivers() const { return m_receivers; }
    int32_t IsEnabled() const { return m_enabled; }
    // Returns the previous flag, so that a caller can restore it.
    [[nodiscard]] int32_t SetEnabled(int32_t enabled);

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxIdleEventReceiver *receiver);
    void Unregister(const IxIdleEventReceiver *receiver);

private:
    IxIdleEventReceiverArr m_receivers;
    int32_t m_enabled = 1;
};
