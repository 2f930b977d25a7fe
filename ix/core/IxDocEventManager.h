// The session's document event receivers, in descending priority (equal priorities in the
// order they registered), and the switch with which the host side suspends document
// notifications. The receivers still listed when the manager goes are deleted with it.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxDocEventReceiverArr.h"

class IxDocEventManager : public zentavia::NonCopyable {
public:
    IxDocEventManager();
    ~IxDocEventManager() override;

    // The session's manager, or null.
    static IxDocEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxDocEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxDocEventReceiverArr &GetReceivers() const { return m_receivers; }
    int32_t IsEnabled() const { return m_enabled; }
    // Returns the previous flag, so that a caller can restore it.
    [[nodiscard]] int32_t SetEnabled(int32_t enabled);

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxDocEventReceiver *receiver);
    void Unregister(const IxDocEventReceiver *receiver);

private:
    IxDocEventReceiverArr m_receivers;
    int32_t m_enabled = 1;
};
