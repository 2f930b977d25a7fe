/*
 * Deletes the palettes it owns from the last to the first and finds one by a linear search.
 */
#include "ix/core/IxPaletteConfigArr.h"

#include "ix/core/IxPaletteConfig.h"

IxPaletteConfigArr::~IxPaletteConfigArr() {
    DeleteEntries();
}

void IxPaletteConfigArr::DeleteEntries() {
    // Each palette leaves the list before it is deleted, so no dangling pointer stays behind.
    while (GetCount() > 0)
        delete static_cast<IxPaletteConfig *>(RemoveAt(GetCount() - 1));
}

IxPaletteConfig *IxPaletteConfigArr::Find(int32_t id) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Get(i)->GetId() == id)
            return Get(i);
    return nullptr;
}
