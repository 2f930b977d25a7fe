#include "ix/storage/IxSlugUtils.h"

constinit ZTHookSlot<IxSlugUtilsHost> IxSlugUtilsHostSlot("IxSlugUtilsHostSlot");

namespace ix_slug_utils {

// Without the host there are no page items to change.
constexpr int32_t kNoHost = 0x70019;

} // namespace ix_slug_utils

int32_t IxSlugUtils::RemoveSavedBoxFrameSlugs(const IxUIDRef &document) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.removeSavedBoxFrameSlugs ? host.removeSavedBoxFrameSlugs(document) : ix_slug_utils::kNoHost;
}

int32_t IxSlugUtils::GetSlug(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.getSlug ? host.getSlug(item, slug) : 0;
}

int32_t IxSlugUtils::SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug) {
    const IxSlugUtilsHost &host = IxSlugUtilsHostSlot.Get();
    return host.setSlugOnItems ? host.setSlugOnItems(item, slug) : ix_slug_utils::kNoHost;
}
