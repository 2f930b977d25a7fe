// The local store of thumbnails the administration settings make at every login, below the
// cache folder: the pictures module fills the maker. Without a maker no store can be made, and
// the login's administration step fails with 0x70019.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class ZTWPath;

class IThumbStore {
public:
    virtual ~IThumbStore() = default;
    // The store keeps its files in the folder's sub-folder "ZTThumbs", made when missing.
    [[nodiscard]] virtual int32_t SetFolder(const ZTWPath &folder) = 0;
    // Reads the store's index file ("ZTThumbs.dir"); a store without one is empty.
    [[nodiscard]] virtual int32_t ReadIndex() = 0;
};

using ThumbStoreMaker = IThumbStore *(*)();

extern ZTHookSlot<ThumbStoreMaker> CreateThumbStoreSlot;

// The maker's store, or null without a maker. The caller owns it.
IThumbStore *CreateThumbStore();
