// The session's receivers of plug-in data dragged onto a document, in the order they registered.
// The receivers still listed when the manager goes are deleted with it, first registered first.
#pragma once

#include "base/io/file/NonCopyable.h"
#include "ix/core/IxDocDragReceiver.h"
#include "ix/core/IxReceiverArr.h"

#include <cstdint>
#include "ix/core/IxDocDragReceiverArr.h"

class IxDocDragManager : public zentavia::NonCopyable {
public:
    IxDocDragManager();
    ~IxDocDragManager() override;

    // The session's manager, or null.
    static IxDocDragManager *Get();

    int32_t GetCount() const { return m_receivers.GetCount(); }
    IxDocDragReceiver *GetAt(int32_t i) const { return m_receivers.At(i); }
    // The list itself, for deliveries that must survive changes to it (ForEachListed).
    const IxDocDragReceiverArr &GetReceivers() const { return m_receivers; }

    // Called by the receiver base.
    [[nodiscard]] int32_t Register(IxDocDragReceiver *receiver);
    void Unregister(const IxDocDragReceiver *receiver);

private:
    IxDocDragReceiverArr m_receivers;
};
