#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "ix/objects/IxTextTabulator.h"

#include <cstdint>

// Tab stops by value, in the order of their settings.
class IxTextTabArr : public ZTDynArr2Of<IxTextTabulator> {
public:
    // Appends every tab stop of source to target in order; stops at the first error.
    [[nodiscard]] static int32_t AppendAll(IxTextTabArr &target, const IxTextTabArr &source);
};
