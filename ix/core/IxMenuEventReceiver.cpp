/*
 * Lists a menu event receiver with the session's manager from construction to destruction, when
 * there is a manager, and gives the three notifications empty bodies so that a derived class
 * overrides just those it needs.
 */
#include "ix/core/IxMenuEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMenuEventManager.h"

IxMenuEventReceiver::IxMenuEventReceiver() {
    if (IxMenuEventManager *manager = IxMenuEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxMenuEventReceiver::~IxMenuEventReceiver() {
    if (IxMenuEventManager *manager = IxMenuEventManager::Get())
        manager->Unregister(this);
}

void IxMenuEventReceiver::OnBuildMenus() {}
void IxMenuEventReceiver::OnUpdateMenuStates() {}
void IxMenuEventReceiver::OnMenuAction(int32_t) {}
