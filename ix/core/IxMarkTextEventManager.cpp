/*
 * Keeps the session's mark-text receivers, which join and leave through the receiver base,
 * together with an enabled flag.
 */
#include "ix/core/IxMarkTextEventManager.h"

#include "ix/core/IxSessionData.h"

IxMarkTextEventManager::IxMarkTextEventManager() = default;

IxMarkTextEventManager::~IxMarkTextEventManager() {
    m_receivers.DeleteReceivers();
}

IxMarkTextEventManager *IxMarkTextEventManager::Get() {
    return IxSessionGet(&IxSessionData::markTextEventManager);
}

// Only stores the flag: Register and Unregister do not look at it, so receivers still come and go
// while it is 0.
int32_t IxMarkTextEventManager::SetEnabled(int32_t enabled) {
    const int32_t previous = m_enabled;
    m_enabled = enabled;
    return previous;
}

int32_t IxMarkTextEventManager::Register(IxMarkTextEventReceiver *receiver) {
    return m_receivers.AddOnce(receiver);
}

void IxMarkTextEventManager::Unregister(const IxMarkTextEventReceiver *receiver) {
    m_receivers.RemoveFirst(receiver);
}
