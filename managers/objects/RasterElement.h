// An element layout of a document template (table raf): a named box of a raster size into
// which raster components place component templates. Made for the read-only (0) or the editing
// (1) set; the set number chooses where its components are looked up.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "datamodel/rafData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class ZTObjArr;

class RasterElement : public SetTrackedObject<RasterElement, rafKeyObj, rafData, 4545> {
public:
    static constexpr int32_t kReadOnlyStore = 4662;
    static constexpr int32_t kEditingStore = 4663;

    RasterElement(ZTUnknown *context, const rafData &row, int32_t set)
        : SetTrackedObject(context, rafKeyObj(row.rafkeyi), row, set) {}
    // A copy keeps the set of its source.
    RasterElement(const RasterElement &other) : SetTrackedObject(other) {}
    RasterElement &operator=(const RasterElement &) = delete;

    // Key, row, tracking switch and state value; the object stays in its own set.
    RasterElement &Assign(const RasterElement &other);

    // Keys of the layout's raster components in number order; empty after a failure.
    [[nodiscard]] int32_t GetRasterComponents(ZTObjArr &keys) const;
    // Keys of the components of the element's set that the selector accepts; empty after a
    // failure.
    [[nodiscard]] int32_t SelectRasterComponents(const ZTSelector2 &selector, ZTObjArr &keys) const;
    double GetWidth() const;
    double GetHeight() const;
};
