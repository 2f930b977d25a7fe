#pragma once

#include "datamodel/rfpData.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/SetTrackedObject.h"

#include <cstdint>

class RasterElement;

class LRasterPageField : public SetTrackedObject<LRasterPageField, rfpKeyObj, rfpData, 4544> {
public:
    static constexpr int32_t kReadOnlyStore = 4668;
    static constexpr int32_t kEditingStore = 4669;

    LRasterPageField(ZTUnknown *context, const rfpData &row, int32_t set)
        : SetTrackedObject(context, rfpKeyObj(row.rfpraskeyi, row.rfprfns), row, set) {}
    LRasterPageField(const LRasterPageField &other) : SetTrackedObject(other) {}
    LRasterPageField &operator=(const LRasterPageField &) = delete;

    // The cached raster page of the field's set, borrowed; null when the store lacks it.
    LRasterPage *GetRasterPage() const;
    // The element layout from the raster manager, borrowed, or null.
    RasterElement *GetRasterElement() const;
    double GetY() const;
    int16_t GetSequenceNumber() const { return m_row.rfpsnrs; }
};
