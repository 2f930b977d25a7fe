// The boxes whose images were replaced by scaled copies, owned by the pictures module until
// their images are put back.
#pragma once

#include "modules/pictures/OwnedEntryArr.h"
#include "modules/pictures/RestoreScaleData.h"

class RestoreScaleDataArr : public OwnedEntryArr<RestoreScaleData> {
public:
    // Notes the box's offset and scale before its scaled copy goes in.
    [[nodiscard]] int32_t Keep(const IxUIDRef &box, double offsetX, double offsetY, double scaleX, double scaleY) {
        auto *kept = new RestoreScaleData;
        kept->box = box;
        kept->offsetX = offsetX;
        kept->offsetY = offsetY;
        kept->scaleX = scaleX;
        kept->scaleY = scaleY;
        return Add(kept);
    }
};
