// The session's layout receivers in the order they registered, and the switch with which bulk
// operations suspend layout events: the deliverers skip the receivers while it is 0.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxLayoutEventReceiverArr.h"

class IxLayoutEventManager : public zentavia::NonCopyable {
public:
    IxLayoutEventManager();
    ~IxLayoutEventManager() override;

    // The session's manager, or null.
    static IxLayoutEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxLayoutEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxLayoutEventReceiverArr &GetReceivers() const { return m_receivers; }
    int32_t IsEnabled() const { return m_enabled; }
    // Returns the previous flag, so that a caller can restore it.
    [[nodiscard]] int32_t SetEnabled(int32_t enabled);

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxLayoutEventReceiver *receiver);
    void Unregister(const IxLayoutEventReceiver *receiver);

private:
    IxLayoutEventReceiverArr m_receivers;
    int32_t m_enabled = 1;
};
