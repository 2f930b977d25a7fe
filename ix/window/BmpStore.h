// The module's shared bitmap cache: one store per bitmap resource id, in one global table,
// loaded on first use and kept until the module unloads.
#pragma once

#include <cstdint>
#include <map>

#include "base/core/object/ZTHashObj.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

class BmpStore : public ZTHashObj {
public:
    explicit BmpStore(int32_t resourceId) : m_resourceId(resourceId) {}
    BmpStore(const BmpStore &) = delete;
    BmpStore &operator=(const BmpStore &) = delete;
    ~BmpStore() override;

    int32_t Hash() const override { return m_resourceId; }

    // Makes the reference share the bitmap of the resource, loading it on first use. After a
    // failure nothing is cached and the reference is left as it is.
    [[nodiscard]] static int32_t Register(int32_t resourceId, ZTBitMapRef &ref);
    // The stored bitmap of the resource, loaded on first use and kept until the module unloads;
    // null when it cannot be loaded. The object trees' icons (ZTTreeIconLoaderSlot).
    static const ZTBitMapRef *LoadShared(int32_t resourceId);

private:
    int32_t m_resourceId;
    ZTBitMapRef m_bitmap;
};

// Bitmaps borrowed from the store by resource id, each registered once. The store keeps them,
// so the references are only let go at the end, never freed.
class BorrowedBitmaps {
public:
    BorrowedBitmaps() = default;
    BorrowedBitmaps(const BorrowedBitmaps &) = delete;
    BorrowedBitmaps &operator=(const BorrowedBitmaps &) = delete;
    ~BorrowedBitmaps();

    // Null when the resource cannot be loaded.
    const ZTBitMapRef *Get(int32_t resourceId);

private:
    std::map<int32_t, ZTBitMapRef> m_bitmaps;
};

// The object trees' node icons (ZTTreeIconLoaderSlot): BmpStore::LoadShared.
const ZTBitMapRef *LoadTreeIcon(int32_t resourceId);
