// The columns of a text frame.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextColumnSizer : public ZTStruct {
public:
    InTextColumnSizer();
    InTextColumnSizer(const InTextColumnSizer &other);
    ~InTextColumnSizer() override;
    InTextColumnSizer &operator=(const InTextColumnSizer &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTextColumnSizer &other) const;
    bool operator!=(const InTextColumnSizer &other) const { return !(*this == other); }

    int32_t columnCount = 0;
    // Points.
    double gutterWidth = 12.0;
    // Flag.
    int16_t fixedColumnWidth = 0;
    // Points; only meaningful with fixedColumnWidth.
    double columnWidth = 0.0;
};
