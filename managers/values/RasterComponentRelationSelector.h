#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/ohzData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class rkpKeyObj;

// Relations of one raster component (or all), leaving out new-and-deleted (0) and deleted (4)
// ones unless asked for them; every pair compares equal.
class RasterComponentRelationSelector : public ZTSelector2 {
public:
    // Any key record: every raster component.
    explicit RasterComponentRelationSelector(const ZTDataSet2 &anyKey);
    explicit RasterComponentRelationSelector(const rkpKeyObj &component);
    int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_component = -1;
};
