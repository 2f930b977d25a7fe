// The session's mark-text receivers in the order they registered, and the switch with which
// the host side suspends their questions.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxMarkTextEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxMarkTextEventReceiverArr.h"

class IxMarkTextEventManager : public zentavia::NonCopyable {
public:
    IxMarkTextEventManager();
    ~IxMarkTextEventManager() override;

    // The session's manager, or null.
    static IxMarkTextEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxMarkTextEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxMarkTextEventReceiverArr &GetReceivers() const { return m_receivers; }
    int32_t IsEnabled() const { return m_enabled; }
    // Returns the previous flag, so that a caller can restore it.
    [[nodiscard]] int32_t SetEnabled(int32_t enabled);

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxMarkTextEventReceiver *receiver);
    void Unregister(const IxMarkTextEventReceiver *receiver);

private:
    IxMarkTextEventReceiverArr m_receivers;
    int32_t m_enabled = 1;
};
