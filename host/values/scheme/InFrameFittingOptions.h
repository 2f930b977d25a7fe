// How an image is fitted to its frame: the fitting type, the crop amounts and two further
// options of the host's frame-fitting utility.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InFrameFittingOptions : public ZTStruct {
public:
    InFrameFittingOptions();
    InFrameFittingOptions(const InFrameFittingOptions &other);
    ~InFrameFittingOptions() override;
    InFrameFittingOptions &operator=(const InFrameFittingOptions &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InFrameFittingOptions &other) const;
    bool operator!=(const InFrameFittingOptions &other) const { return !(*this == other); }

    int16_t fittingType = 0;
    // Crop amounts, points.
    ZTRealRect crop;
    int16_t fittingOption1 = 0;
    int16_t fittingOption2 = 0;

private:
    // Member ids in the stream.
    enum : uint16_t {
        kFittingType = 1501,
        kCropLeft = 1502,
        kCropTop = 1503,
        kCropRight = 1504,
        kCropBottom = 1505,
        kOption1 = 1506,
        kOption2 = 1507
    };
};
