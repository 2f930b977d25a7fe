// Slugs on the page items of a host document as the modules ask for them, passed on unchanged to
// the host through IxSlugUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/storage/IxSlugUtilsHost.h"

class IxUIDRef;

extern ZTHookSlot<IxSlugUtilsHost> IxSlugUtilsHostSlot;

class IxSlugUtils {
public:
    // Every saved box-frame slug of the document removed; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t RemoveSavedBoxFrameSlugs(const IxUIDRef &document);
};
