/*
 * Tries to enter each new receiver in the session's message manager and takes it out again on
 * destruction; without a manager both steps are skipped. The ids a receiver wants are kept in its
 * own list.
 */
#include "ix/core/IxMsgEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMsgEventManager.h"

IxMsgEventReceiver::IxMsgEventReceiver(int32_t priority) : m_priority(priority) {
    if (IxMsgEventManager *manager = IxMsgEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxMsgEventReceiver::~IxMsgEventReceiver() {
    if (IxMsgEventManager *manager = IxMsgEventManager::Get())
        manager->Unregister(this);
}

int32_t IxMsgEventReceiver::OnMessage(int32_t, IxStorageReader &) {
    return 0;
}

int32_t IxMsgEventReceiver::Subscribe(int32_t id) {
    return m_ids.AddUnique(id);
}
