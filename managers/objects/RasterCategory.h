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
