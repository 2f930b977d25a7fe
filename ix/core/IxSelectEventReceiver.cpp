/*
 * Ties a receiver's lifetime to its entry in the manager's list.
 */
#include "ix/core/IxSelectEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxSelectEventManager.h"

// The entry exists before the derived constructor has run; a call in that time would reach the
// empty handlers below.
IxSelectEventReceiver::IxSelectEventReceiver() {
    if (IxSelectEventManager *manager = IxSelectEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxSelectEventReceiver::~IxSelectEventReceiver() {
    // Asked for anew, as the session may no longer have a manager.
    if (IxSelectEventManager *manager = IxSelectEventManager::Get())
        manager->Unregister(this);
}

void IxSelectEventReceiver::OnFrontDocChanged(const IxUIDRef &, const IxUIDRef &) {}
void IxSelectEventReceiver::OnSelectionChanged(const IxUIDRefList &) {}
void IxSelectEventReceiver::OnTextSelectionChanged(const IxUIDRef &, const IxUIDRef &, int32_t, int32_t, int32_t) {}
void IxSelectEventReceiver::OnTableSelectionChanged(const IxUIDRefList &) {}
