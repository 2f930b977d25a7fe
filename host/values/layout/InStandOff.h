// The text wrap of a page item. A mode of -1 means that no wrap was given: such a wrap writes
// nothing and counts as empty, whatever else it holds.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InPathGeometry.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InStandOff : public ZTStruct {
public:
    InStandOff();
    InStandOff(const InStandOff &other);
    ~InStandOff() override;
    InStandOff &operator=(const InStandOff &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Every member, the offsets as one rectangle.
    bool operator==(const InStandOff &other) const;
    bool operator!=(const InStandOff &other) const { return !(*this == other); }

    // The host's wrap mode; -1 for none.
    int16_t mode = -1;
    int16_t form = 0;
    int16_t wrapOption1 = 0;
    int16_t wrapOption2 = 0;
    // The offsets on the four sides, points.
    ZTRealRect offsets;
    InPathGeometry contour;
    // 1 when the wrap follows a contour of the item's own.
    int16_t wrapFlag = 0;
};
