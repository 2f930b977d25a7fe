// The named items of a layout object, by value, in the order they were found.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "host/values/layout/InBoxNameInfo.h"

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
