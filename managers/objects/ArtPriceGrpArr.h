#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "managers/objects/ArtPriceGrp.h"

#include <cstdint>

// The price groups of an article; setting the size deletes the groups.
class ArtPriceGrpArr : public ZTPtrArr {
public:
    ~ArtPriceGrpArr() override { SetSize(0); }
    void SetSize(int32_t n) override;
    ArtPriceGrp *GetGroup(int32_t i) const { return static_cast<ArtPriceGrp *>(GetAt(i)); }
};
