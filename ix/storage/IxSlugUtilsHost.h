// What the framework's slug calls on whole documents ask of the host. The host library fills the
// slot; without it nothing changes.
#pragma once

#include <cstdint>

class IxStorageData;
class IxUIDRef;

struct IxSlugUtilsHost {
    int32_t (*removeSavedBoxFrameSlugs)(const IxUIDRef &document) = nullptr;
    // One page item's record read, and written to an item or a group's members.
    int32_t (*getSlug)(const IxUIDRef &item, IxStorageData &slug) = nullptr;
    int32_t (*setSlugOnItems)(const IxUIDRef &item, IxStorageData &slug) = nullptr;

    // Records of any item, of single items and of tables, read and written.
    int32_t (*getSlugUnchecked)(const IxUIDRef &item, IxStorageData &slug) = nullptr;
    int32_t (*setSlug)(const IxUIDRef &item, IxStorageData &slug) = nullptr;
    int32_t (*getTableSlug)(const IxUIDRef &item, IxStorageData &slug) = nullptr;
    int32_t (*setTableSlug)(const IxUIDRef &item, IxStorageData &slug) = nullptr;
};
