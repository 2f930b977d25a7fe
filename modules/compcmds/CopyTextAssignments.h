// The copy texts a copy-text box names (component assignments of object kind 180): what the
// session's cache holds, with the stored rows the cache has not seen yet, so that an assignment
// changed or taken away in this session counts as such.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class DataModelFactory;

struct CopyTextAssignment {
    int32_t text = 0;    // komkeyi of the copy text
    int32_t variant = 0; // the project variant the assignment holds in (0: every one)
    ZTWString boxName;   // the frame of the box the text goes into
};

class CopyTextAssignments {
public:
    // The box's assignments valid in one of the two project variants (or in every one), in the
    // store's order; 0 or the first error.
    [[nodiscard]] static int32_t Select(DataModelFactory *factory, int32_t box, int32_t variant, int32_t otherVariant,
                                        std::vector<CopyTextAssignment> &out);
    // The box the cache knows the copy text is assigned to; 0 when none.
    [[nodiscard]] static int32_t FindCachedOwner(DataModelFactory *factory, int32_t text);
};
