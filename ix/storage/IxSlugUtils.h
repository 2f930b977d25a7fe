// Slugs on the page items of a host document as the modules ask for them, passed on unchanged to
// the host through IxSlugUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/storage/IxSlugUtilsHost.h"

class IxStorageData;
class IxUIDRef;

extern ZTHookSlot<IxSlugUtilsHost> IxSlugUtilsHostSlot;

class IxSlugUtils {
public:
    // Every saved box-frame slug of the document removed; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t RemoveSavedBoxFrameSlugs(const IxUIDRef &document);

    // Slugs of single items, as the box names use them.
    // 1 when the item (not a group) has a record of the slug's type, decoded into it; 0 without
    // one or without the host.
    static int32_t GetSlug(const IxUIDRef &item, IxStorageData &slug);
    // Stores, replaces or (a default slug) removes the record on the item or every member of a
    // group; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug);
};
