// The baseline grid of a text frame, in the order of the host's baseline-frame-grid interface.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InBaselineFrameGridData : public ZTStruct {
public:
    InBaselineFrameGridData();
    InBaselineFrameGridData(const InBaselineFrameGridData &other);
    ~InBaselineFrameGridData() override;
    InBaselineFrameGridData &operator=(const InBaselineFrameGridData &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InBaselineFrameGridData &other) const;
    bool operator!=(const InBaselineFrameGridData &other) const { return !(*this == other); }

    // Flag.
    int16_t useCustomGrid = 0;
    // Points.
    double startOffset = 0.0;
    // The host's code.
    int16_t offsetReference = 0;
    // Points.
    double increment = 0.0;
    // The name under which the host lists the grid colour.
    ZTWString colorName;
};
