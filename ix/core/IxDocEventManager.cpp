/*
 * Keeps the event receivers by priority, along with the enabled flag. Registration goes on while
 * the flag is 0; it is for the delivering code to ask IsEnabled.
 */
#include "ix/core/IxDocEventManager.h"

#include "ix/core/IxSessionData.h"

IxDocEventManager::IxDocEventManager() = default;

IxDocEventManager::~IxDocEventManager() {
    m_receivers.DeleteReceivers();
}

IxDocEventManager *IxDocEventManager::Get() {
    return IxSessionGet(&IxSessionData::docEventManager);
}

// Nested callers that both set 0 get 1 and then 0 back; restoring in reverse order ends at 1
// again.
int32_t IxDocEventManager::SetEnabled(int32_t enabled) {
    const int32_t previous = m_enabled;
    m_enabled = enabled;
    return previous;
}

int32_t IxDocEventManager::Register(IxDocEventReceiver *receiver) {
    return m_receivers.InsertByPriority(receiver);
}

void IxDocEventManager::Unregister(const IxDocEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
