// The contour options of a text wrap around an image, in the order the host's contour-wrap
// interface gives them.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InStandOffContourWrapSettings : public ZTStruct {
public:
    InStandOffContourWrapSettings();
    InStandOffContourWrapSettings(const InStandOffContourWrapSettings &other);
    ~InStandOffContourWrapSettings() override;
    InStandOffContourWrapSettings &operator=(const InStandOffContourWrapSettings &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InStandOffContourWrapSettings &other) const;
    bool operator!=(const InStandOffContourWrapSettings &other) const { return !(*this == other); }

    int16_t contourType = 0;
    // The real parameter of the contour.
    double contourValue = 0.0;
    // Flag.
    int16_t contourOption1 = 0;
    // Flag.
    int16_t contourOption2 = 0;
    // Alpha channel used for the contour, -1 for none.
    int16_t alphaIndex = -1;
    // Embedded path used for the contour, -1 for none.
    int16_t pathIndex = -1;
};
