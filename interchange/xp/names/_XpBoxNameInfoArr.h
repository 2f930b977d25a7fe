// Fixed-item array of box-name entries, searched by name.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "interchange/xp/names/XpBoxNameInfo.h"

class ZTWString;

class _XpBoxNameInfoArr : public ZTDynArr2Of<XpBoxNameInfo> {
public:
    // The first entry whose name equals the text by the locale's case-sensitive comparison,
    // or null.
    const XpBoxNameInfo *FindByName(const ZTWString &name) const;
    // Appends {name, ref}; 0 or the array's error.
    [[nodiscard]] int32_t AddName(const ZTWString &name, const IxUIDRef &ref);
};
