/*
 * Keeps a receiver listed for its lifetime; both steps are skipped when the session has no
 * manager.
 */
#include "ix/core/IxDocDragReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxDocDragManager.h"

IxDocDragReceiver::IxDocDragReceiver() {
    // The derived object is not built yet, so registering must not call the pure virtual
    // operations.
    if (IxDocDragManager *manager = IxDocDragManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxDocDragReceiver::~IxDocDragReceiver() {
    if (IxDocDragManager *manager = IxDocDragManager::Get())
        manager->Unregister(this);
}
