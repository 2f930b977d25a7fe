// How one placeholder field of a document template is written for one catalogue-variant type
// (table pvg): the formatting text, prefix, position and separator.
#pragma once

#include "datamodel/pvgData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class PlhTemplate : public SetTrackedObject<PlhTemplate, pvgKeyObj, pvgData, 4551> {
public:
    // The caches of the read-only and the editing set.
    static constexpr int32_t kReadOnlyCache = 4676;
    static constexpr int32_t kEditingCache = 4677;

    PlhTemplate(ZTUnknown *context, const pvgData &row, int32_t set)
        : SetTrackedObject(context, pvgKeyObj(row.pvgvgbkeyi, row.pvgkvtkeyi, row.pvgfldc), row, set) {}
    PlhTemplate(const PlhTemplate &other) = default;
    PlhTemplate &operator=(const PlhTemplate &other) { return Assign(other); }
};
