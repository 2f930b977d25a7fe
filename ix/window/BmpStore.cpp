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
