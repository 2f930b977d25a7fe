// The raster module's contract answering as a module with no instance numbers, no bounds and no
// grid to put or delete. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModRaster.h"

#include <cstdint>

namespace testsupport {

class RasterModuleDouble : public IModRaster {
public:
    int32_t GetNextInstanceNumber(const vgbKeyObj &) const override { return 0; }
    int32_t SetNextInstanceNumber(const vgbKeyObj &, int32_t) override { return 0; }
    int32_t GetElementLayoutBounds(const rafKeyObj &, int32_t, ZTRealRect &) override { return 0; }
    int32_t GetElementLayoutBoundsForHeight(const rafKeyObj &, double, ZTRealRect &, ZTObjArr &) override { return 0; }
    int32_t GetRasterPageBounds(const rasKeyObj &, ZTRealRect &, int16_t) override { return 0; }
    int32_t DeleteAllGridsFromDoc(const IxUIDRef &) override { return 0; }
    int32_t PutAllGridsIntoDoc(const IxUIDRef &, const dvfKeyObj &) override { return 0; }
};

} // namespace testsupport
