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
