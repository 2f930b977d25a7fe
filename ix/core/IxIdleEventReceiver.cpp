#include "ix/core/IxIdleEventReceiver.h"

#include "ix/core/IxIdleEventManager.h"

IxIdleEventReceiver::IxIdleEventReceiver() {
    if (IxIdleEventManager *manager = IxIdleEventManager::Get())
        (void)manager->Register(this);
}

IxIdleEventReceiver::~IxIdleEventReceiver() {
    if (IxIdleEventManager *manager = IxIdleEventManager::Get())
        manager->Unregister(this);
}

void IxIdleEventReceiver::OnIdle() {}
