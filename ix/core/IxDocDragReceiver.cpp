#include "ix/core/IxDocDragReceiver.h"

#include "ix/core/IxDocDragManager.h"

IxDocDragReceiver::IxDocDragReceiver() {
    if (IxDocDragManager *manager = IxDocDragManager::Get())
        (void)manager->Register(this);
}

IxDocDragReceiver::~IxDocDragReceiver() {
    if (IxDocDragManager *manager = IxDocDragManager::Get())
        manager->Unregister(this);
}
