/*
 * Keeps the session's list of selection receivers, which enter and leave it from their own
 * constructor and destructor.
 */
#include "ix/core/IxSelectEventManager.h"

#include "ix/core/IxSessionData.h"

IxSelectEventManager::IxSelectEventManager() = default;

IxSelectEventManager::~IxSelectEventManager() {
    m_receivers.DeleteReceivers();
}

IxSelectEventManager *IxSelectEventManager::Get() {
    return IxSessionGet(&IxSessionData::selectEventManager);
}

int32_t IxSelectEventManager::Register(IxSelectEventReceiver *receiver) {
    // Registering a listed receiver again returns 0 and keeps its place.
    return m_receivers.AddOnce(receiver);
}

void IxSelectEventManager::Unregister(const IxSelectEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
