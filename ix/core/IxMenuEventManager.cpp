/*
 * Keeps the session's menu event receivers, which register from their base constructor and
 * unregister from their base destructor, and deletes those still listed when it is destroyed
 * itself.
 */
#include "ix/core/IxMenuEventManager.h"

#include "ix/core/IxSessionData.h"

IxMenuEventManager::IxMenuEventManager() = default;

IxMenuEventManager::~IxMenuEventManager() {
    m_receivers.DeleteReceivers();
}

IxMenuEventManager *IxMenuEventManager::Get() {
    return IxSessionGet(&IxSessionData::menuEventManager);
}

int32_t IxMenuEventManager::Register(IxMenuEventReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

void IxMenuEventManager::Unregister(const IxMenuEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
