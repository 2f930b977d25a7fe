// The inset of a text frame: one uniform inset and the four side insets.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextInset : public ZTStruct {
public:
    InTextInset();
    InTextInset(const InTextInset &other);
    ~InTextInset() override;
    InTextInset &operator=(const InTextInset &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InTextInset &other) const;
    bool operator!=(const InTextInset &other) const { return !(*this == other); }

    // Points.
    double inset = 0.0;
    ZTRealRect sides;

private:
    // Member ids in the stream.
    enum : uint16_t { kInset = 1, kLeft = 2, kTop = 3, kRight = 4, kBottom = 5 };
};
