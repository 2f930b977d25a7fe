#include "ix/core/IxIdleEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxIdleEventManager.h"

IxIdleEventReceiver::IxIdleEventReceiver() {
    if (IxIdleEventManager *manager = IxIdleEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxIdleEventReceiver::~IxIdleEventReceiver() {
    if (IxIdleEventManager *manager = IxIdleEventManager::Get())
        manager->Unregister(this);
}

void IxIdleEventReceiver::OnIdle() {}
