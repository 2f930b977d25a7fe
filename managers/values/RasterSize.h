// A page-grid size of a catalogue type (an rsz row), held in store 4660.
#pragma once

#include "datamodel/rszData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

class RasterSize : public ValueObjectOf<RasterSize, 4548, rszKeyObj, rszData> {
public:
    static constexpr int32_t kStoreId = 4660;

    using ValueObjectOf::ValueObjectOf;
};
