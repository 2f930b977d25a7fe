// The orders the raster commands put their scan results and rows in, and the flag helpers of
// raster-component rows.
#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class rkpData;

// Placed element layouts in reading order from the top left: by top edge, then left edge.
class RasterElementOrderSelector : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *) const override { return 1; }
};

// Placed raster components back to front by stacking position; one without items last.
class RasterCategoryZOrderSelector : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *) const override { return 1; }
};

// Raster-field rows or keys by field number: -1 when the first is smaller, else 1 (equal numbers too).
class ZTRfpFieldNumberComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

// Placement-rule rows by name.
class RuleNameComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

// Every bit of the mask set in rkpflgi.
bool HasRasterComponentFlags(const rkpData &row, int32_t mask);
// The bits of the mask set (on non-zero) or cleared.
void SetRasterComponentFlags(rkpData &row, int32_t mask, int32_t on);
