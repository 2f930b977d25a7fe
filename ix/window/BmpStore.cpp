#include "ix/window/BmpStore.h"

#include <new>

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"

namespace {

ZTHashTable &Stores() {
    static ZTHashTable table;
    return table;
}

} // namespace

BmpStore::~BmpStore() {
    m_bitmap.Release();
    m_bitmap.Detach();
}

int32_t BmpStore::Register(int32_t resourceId, ZTBitMapRef &ref) {
    auto *store = static_cast<BmpStore *>(Stores().Find(resourceId));
    if (!store) {
        store = new (std::nothrow) BmpStore(resourceId);
        if (!store)
            return ZTErr::ALLOCERR;
        int32_t result = BitmapLoadResource(resourceId, &store->m_bitmap);
        if (result == 0)
            result = Stores().Insert(store);
        if (result != 0) {
            delete store;
            return result;
        }
    }
    if (ref.GetBitMap() != store->m_bitmap.GetBitMap()) {
        ref.Release();
        ref.Detach();
        ref.Attach(store->m_bitmap.GetBitMap());
    }
    return 0;
}

const ZTBitMapRef *BmpStore::LoadShared(int32_t resourceId) {
    ZTBitMapRef probe;
    if (Register(resourceId, probe) != 0)
        return nullptr;
    // The store holds its own reference; the probe's goes again.
    probe.Release();
    probe.Detach();
    const auto *store = static_cast<const BmpStore *>(Stores().Find(resourceId));
    return store && !store->m_bitmap.IsEmpty() ? &store->m_bitmap : nullptr;
}

const ZTBitMapRef *LoadTreeIcon(int32_t resourceId) {
    return BmpStore::LoadShared(resourceId);
}

BorrowedBitmaps::~BorrowedBitmaps() {
    for (auto &[resource, bitmap] : m_bitmaps) {
        bitmap.Release();
        bitmap.Detach();
    }
}

const ZTBitMapRef *BorrowedBitmaps::Get(int32_t resourceId) {
    if (auto found = m_bitmaps.find(resourceId); found != m_bitmaps.end())
        return &found->second;
    ZTBitMapRef bitmap;
    if (BmpStore::Register(resourceId, bitmap) != 0 || bitmap.IsEmpty())
        return nullptr;
    return &m_bitmaps.emplace(resourceId, bitmap).first->second;
}
