// Slugs on the page items of a host document as the modules ask for them, passed on unchanged to
// the host through IxSlugUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/storage/IxSlugUtilsHost.h"

class IxStorageData;
class IxUIDRef;
class IxUIDRefList;

extern ZTHookSlot<IxSlugUtilsHost> IxSlugUtilsHostSlot;

class IxSlugUtils {
public:
    // Every saved box-frame slug of the document removed; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t RemoveSavedBoxFrameSlugs(const IxUIDRef &document);

    // Slugs of single items, as the box names use them.
    // 1 when the item (not a group) has a record of the slug's type, decoded into it; 0 without
    // one or without the host.
    [[nodiscard]] static int32_t GetSlug(const IxUIDRef &item, IxStorageData &slug);
    // Stores, replaces or (a default slug) removes the record on the item or every member of a
    // group; the host's result, 0x70019 without it.
    [[nodiscard]] static int32_t SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug);

    // Records of any item (groups too), of single items and of tables, and slugs set on lists
    // (IxSlugUtilsLists.cpp). Without the host the readers answer 0 and the writers 0x70019.
    [[nodiscard]] static int32_t GetSlugUnchecked(const IxUIDRef &item, IxStorageData &slug);
    [[nodiscard]] static int32_t SetSlug(const IxUIDRef &item, IxStorageData &slug);
    [[nodiscard]] static int32_t GetTableSlug(const IxUIDRef &item, IxStorageData &slug);
    [[nodiscard]] static int32_t SetTableSlug(const IxUIDRef &item, IxStorageData &slug);
    // SetSlugOnItems (SetTableSlug) for each handle in order; the first non-zero result ends it.
    // 0 for an empty list.
    [[nodiscard]] static int32_t SetSlugOnList(const IxUIDRefList &items, IxStorageData &slug);
    [[nodiscard]] static int32_t SetTableSlugOnList(const IxUIDRefList &items, IxStorageData &slug);
};
