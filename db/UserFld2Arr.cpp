/*
 * Fills an array with numbered, still undefined user fields and finds how far the defined ones
 * reach.
 */
#include "db/UserFld2Arr.h"

#include "base/core/object/ZTErrors.h"

int32_t UserFld2Arr::CreateNumbered(const ZTWString &prefix, const ZTWString &suffix, int32_t count) {
    SetSize(0);
    if (count <= 0)
        return 0;
    SetSize(count);
    // Checking the capacity here reports a shortage of memory before any name is added.
    if (GetCapacity() != count)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (int32_t n = 1; n <= count; ++n) {
        ZTWString name(prefix);
        name += ZTWStringFromInt(n);
        name += suffix;
        rc = Add(UserFld2(name, 1, 20));
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Gaps are counted too: types 3, 0, 5, 0 give 3, because the search from the end stops at index 2.
int32_t UserFld2Arr::GetDefinedCount() const {
    for (int32_t i = GetCount(); i > 0; --i) {
        if (GetAt(i - 1).type != 0)
            return i;
    }
    return 0;
}
