/*
 * Lists drag receivers for the session and, on destruction, deletes those still listed.
 */
#include "ix/core/IxDocDragManager.h"

#include "ix/core/IxSessionData.h"

IxDocDragManager::IxDocDragManager() = default;

IxDocDragManager::~IxDocDragManager() {
    m_receivers.DeleteReceivers();
}

IxDocDragManager *IxDocDragManager::Get() {
    return IxSessionGet(&IxSessionData::docDragManager);
}

int32_t IxDocDragManager::Register(IxDocDragReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

// Only delists: the receiver's own destructor calls this, so the object is already being
// destroyed.
void IxDocDragManager::Unregister(const IxDocDragReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
