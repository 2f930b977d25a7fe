// The members of InLayoutUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InLayoutUtils.h"

class InLayoutDocUtils : public InLayoutUtils {
public:
    // Applies the document's object style of that (escaped) name and its text inset to the item;
    // 0 when the style is not found, else the first failure.
    [[nodiscard]] static int32_t ApplyObjectStyle(const UIDRef &item, const ZTWString &name);
};
