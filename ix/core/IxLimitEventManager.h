// The session's text-limit receivers in the order they registered.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxLimitEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxLimitEventReceiverArr.h"

class IxLimitEventManager : public zentavia::NonCopyable {
public:
    IxLimitEventManager();
    ~IxLimitEventManager() override;

    // The session's manager, or null.
    static IxLimitEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxLimitEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxLimitEventReceiverArr &GetReceivers() const { return m_receivers; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxLimitEventReceiver *receiver);
    void Unregister(const IxLimitEventReceiver *receiver);

private:
    IxLimitEventReceiverArr m_receivers;
};
