/*
 * Forwards each call to the matching host routine, looked up in the slot at the time of the call.
 * A missing read routine answers 0, a missing write or removal 0x70019.
 */
#include "ix/storage/IxSlugUtils.h"

#include "base/core/object/ZTErrors.h"

// constinit sets the slot up before dynamic initialisers run, so one of them may fill it.
constinit ZTHookSlot<IxSlugUtilsHost> IxSlugUtilsHostSlot("IxSlugUtilsHostSlot");

int32_t IxSlugUtils::RemoveSavedBoxFrameSlugs(const IxUIDRef &document) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.removeSavedBoxFrameSlugs ? host.removeSavedBoxFrameSlugs(document) : ZTErr::ALLOCERR;
}

int32_t IxSlugUtils::GetSlug(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.getSlug ? host.getSlug(item, slug) : 0;
}

int32_t IxSlugUtils::SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.setSlugOnItems ? host.setSlugOnItems(item, slug) : ZTErr::ALLOCERR;
}
