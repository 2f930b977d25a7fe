// The session's menu receivers in the order they registered, and a state word of the host's
// dynamic menu (0 at the start).
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxMenuEventReceiverArr.h"

class IxMenuEventManager : public zentavia::NonCopyable {
public:
    IxMenuEventManager();
    ~IxMenuEventManager() override;

    // The session's manager, or null.
    static IxMenuEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxMenuEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxMenuEventReceiverArr &GetReceivers() const { return m_receivers; }
    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxMenuEventReceiver *receiver);
    void Unregister(const IxMenuEventReceiver *receiver);

private:
    IxMenuEventReceiverArr m_receivers;
    int32_t m_state = 0;
};
