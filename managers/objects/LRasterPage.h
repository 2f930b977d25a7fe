// A raster page (table ras), one page layout of a document template, and the fields of a raster
// page (table rfp): which element layout stands where on the page. Both exist in a read-only
// (0) and an editing (1) set, each with its own store; the set number chooses the store of
// related objects.
#pragma once

#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class RasterElement;

class LRasterPage : public SetTrackedObject<LRasterPage, rasKeyObj, rasData, 4543> {
public:
    static constexpr int32_t kReadOnlyStore = 4666;
    static constexpr int32_t kEditingStore = 4667;

    LRasterPage(ZTUnknown *context, const rasData &row, int32_t set)
        : SetTrackedObject(context, rasKeyObj(row.raskeyi), row, set) {}
    LRasterPage(const LRasterPage &other) : SetTrackedObject(other) {}
    LRasterPage &operator=(const LRasterPage &) = delete;

    // The document pages a raster page is offered for, by its page type.
    bool IsLeftPageType() const { return m_row.rastyps == 0; }
    bool IsRightPageType() const { return m_row.rastyps == 1; }
    bool IsSpreadType() const { return m_row.rastyps == 2; }
    bool IsAnyPageType() const { return m_row.rastyps == 3; }
};
