// The named items of a layout object, by value, in the order they were found.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "host/values/layout/InBoxNameInfo.h"

#include <cstdint>

class InPageItem;

class InBoxNameInfoArr : public ZTDynArr2Of<InBoxNameInfo> {
public:
    // The first entry of exactly that name (case matters), null when none.
    const InBoxNameInfo *FindByName(const ZTWString &name) const {
        for (int32_t i = 0; i < GetCount(); ++i)
            if (GetAt(i).name.Compare(name) == 0)
                return &GetAt(i);
        return nullptr;
    }
};

// The named items of a page item tree: the item itself and, depth first, its members, filtered
// by kind (-1 every item, 1 text-frame leaves, 2 other leaves, 3 groups); an item without a
// box name is left out. 0 or the first error, with the list emptied again.
[[nodiscard]] int32_t CollectBoxNames(const InPageItem &item, InBoxNameInfoArr &list, int32_t kind);
