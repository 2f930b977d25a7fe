// A raster category (table rak): classifies the raster fields of a catalogue type. Held in the
// raster-category store (4661) by the raster manager, and its selector by catalogue type, name
// and type.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/rakData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class RasterCategory : public TrackedObject<RasterCategory, rakKeyObj, rakData, 4542> {
public:
    // From a row: tracking on, unchanged. Its row changes only through a new load.
    RasterCategory(ZTUnknown *context, const rakData &row) : TrackedObject(context, rakKeyObj(row.rakkeyi), row) {}
    // A copy starts with no kept state.
    RasterCategory(const RasterCategory &other) : TrackedObject(other) { m_saved.SetState(0); }
    RasterCategory &operator=(const RasterCategory &) = delete;

    int16_t GetType() const { return m_row.raktyps; }
};

// The raster categories of a catalogue type, perhaps of one name and type, in key order.
class RasterCategorySelector : public ZTSelector2 {
public:
    explicit RasterCategorySelector(int32_t catalogType) : m_catalogType(catalogType) {}
    RasterCategorySelector(int32_t catalogType, const ZTWString &name) : m_catalogType(catalogType), m_name(name) {}

    void SetType(int16_t type) { m_type = type; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_catalogType = 0; // 0: any
    ZTWString m_name;          // empty: any
    int32_t m_includeDeleted = 0;
    int16_t m_type = 0; // 0: any
};
