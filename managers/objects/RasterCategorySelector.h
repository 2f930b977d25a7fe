#pragma once

#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rakData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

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
