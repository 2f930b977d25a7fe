#include "ix/core/IxLimitEventManager.h"

#include "ix/core/IxSessionData.h"

IxLimitEventManager::IxLimitEventManager() = default;

IxLimitEventManager::~IxLimitEventManager() {
    m_receivers.DeleteReceivers();
}

IxLimitEventManager *IxLimitEventManager::Get() {
    return IxSessionGet(&IxSessionData::limitEventManager);
}

int32_t IxLimitEventManager::Register(IxLimitEventReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

void IxLimitEventManager::Unregister(const IxLimitEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
