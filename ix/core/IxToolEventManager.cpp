#include "ix/core/IxToolEventManager.h"

#include "ix/core/IxSessionData.h"

IxToolEventManager::IxToolEventManager() = default;

IxToolEventManager::~IxToolEventManager() {
    m_receivers.DeleteReceivers();
}

IxToolEventManager *IxToolEventManager::Get() {
    return IxSessionGet(&IxSessionData::toolEventManager);
}

int32_t IxToolEventManager::Register(IxToolEventReceiver *receiver) {
    return m_receivers.Add(receiver);
}

void IxToolEventManager::Unregister(const IxToolEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
