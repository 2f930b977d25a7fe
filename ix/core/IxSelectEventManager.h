// The session's selection receivers in the order they registered.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxSelectEventReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxSelectEventReceiverArr.h"

class IxSelectEventManager : public zentavia::NonCopyable {
public:
    IxSelectEventManager();
    ~IxSelectEventManager() override;

    // The session's manager, or null.
    static IxSelectEventManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxSelectEventReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxSelectEventReceiverArr &GetReceivers() const { return m_receivers; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxSelectEventReceiver *receiver);
    void Unregister(const IxSelectEventReceiver *receiver);

private:
    IxSelectEventReceiverArr m_receivers;
};
