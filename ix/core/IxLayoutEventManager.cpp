#include "ix/core/IxLayoutEventManager.h"

#include "ix/core/IxSessionData.h"

IxLayoutEventManager::IxLayoutEventManager() = default;

IxLayoutEventManager::~IxLayoutEventManager() {
    m_receivers.DeleteReceivers();
}

IxLayoutEventManager *IxLayoutEventManager::Get() {
    return IxSessionGet(&IxSessionData::layoutEventManager);
}

int32_t IxLayoutEventManager::SetEnabled(int32_t enabled) {
    const int32_t previous = m_enabled;
    m_enabled = enabled;
    return previous;
}

int32_t IxLayoutEventManager::Register(IxLayoutEventReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

void IxLayoutEventManager::Unregister(const IxLayoutEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
