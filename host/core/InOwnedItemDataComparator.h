// The order in which the story reader handles owned items: by position, then by the characters
// they take, then the plug-in's text marks before any other item.
#pragma once

#include <cstdint>

#include "base/core/object/ZTComparator.h"

class InOwnedItemDataComparator : public ZTComparator {
public:
    ~InOwnedItemDataComparator() override = default;
    // Two marks, or two other items, at the same place with the same count compare equal.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // 1 for the classes of the plug-in's mark start items (0xAD1A0 to 0xAD1A9).
    static int32_t IsMarkClass(int32_t cls);
};
