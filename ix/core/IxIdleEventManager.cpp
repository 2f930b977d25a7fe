#include "ix/core/IxIdleEventManager.h"

#include "ix/core/IxSessionData.h"

IxIdleEventManager::IxIdleEventManager() = default;

IxIdleEventManager::~IxIdleEventManager() {
    m_receivers.DeleteReceivers();
}

IxIdleEventManager *IxIdleEventManager::Get() {
    return IxSessionGet(&IxSessionData::idleEventManager);
}

int32_t IxIdleEventManager::SetEnabled(int32_t enabled) {
    const int32_t previous = m_enabled;
    m_enabled = enabled;
    return previous;
}

int32_t IxIdleEventManager::Register(IxIdleEventReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

void IxIdleEventManager::Unregister(const IxIdleEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
