#include "ix/core/IxMenuEventReceiver.h"

#include "ix/core/IxMenuEventManager.h"

IxMenuEventReceiver::IxMenuEventReceiver() {
    if (IxMenuEventManager *manager = IxMenuEventManager::Get())
        (void)manager->Register(this);
}

IxMenuEventReceiver::~IxMenuEventReceiver() {
    if (IxMenuEventManager *manager = IxMenuEventManager::Get())
        manager->Unregister(this);
}

void IxMenuEventReceiver::OnBuildMenus() {}
void IxMenuEventReceiver::OnUpdateMenuStates() {}
void IxMenuEventReceiver::OnMenuAction(int32_t) {}
