/*
 * Ties a mark-text receiver's lifetime to its entry in the session's manager and supplies defaults
 * that draw nothing. The manager is looked up again on destruction, so the unlisting is skipped
 * when there is none.
 */
#include "ix/core/IxMarkTextEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMarkTextEventManager.h"

IxMarkTextEventReceiver::IxMarkTextEventReceiver() {
    if (IxMarkTextEventManager *manager = IxMarkTextEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxMarkTextEventReceiver::~IxMarkTextEventReceiver() {
    if (IxMarkTextEventManager *manager = IxMarkTextEventManager::Get())
        manager->Unregister(this);
}

void IxMarkTextEventReceiver::GetDrawMarkTypes(ZTKeyArr &, ZTKeyArr &) {}

// Leaves the draw data untouched, so after a 0 answer the caller must not treat it as filled.
int32_t IxMarkTextEventReceiver::CanDrawMark(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t,
                                             IxStorageReader &, int32_t, IxMarkDrawData &) {
    return 0;
}

int32_t IxMarkTextEventReceiver::CanDrawMarkType(const IxUIDRef &, const IxUIDRef &, int32_t, int32_t,
                                                 IxMarkDrawData &) {
    return 0;
}
