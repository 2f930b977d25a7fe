#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"

#include <cstdint>

// A neighbour candidate of a component being placed, with the variants that vote for it.
class _PrevNextInfo : public ZTHashObj {
public:
    _PrevNextInfo(int32_t componentKey, int32_t order) : key(componentKey), zOrder(order) { variants.SetSorted(1); }
    ~_PrevNextInfo() override = default;

    int32_t Hash() const override { return key; }
    int64_t Hash64() const override { return key; }

    [[nodiscard]] int32_t AddVariant(int32_t variant) { return variants.AddUnique(variant); }
    int32_t GetVoteCount() const { return variants.GetCount(); }

    int32_t key;    // component number of the candidate
    int32_t zOrder; // its z-order in the reference when the record was made
    ZTKeyArr variants;
};
