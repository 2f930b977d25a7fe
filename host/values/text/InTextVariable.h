// A text variable of document defaults: its name, a second text, two numbers, three further
// texts and six small values.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTextVariable : public ZTStruct {
public:
    InTextVariable() = default;
    InTextVariable(const InTextVariable &other) : ZTStruct() { Copy(other); }
    InTextVariable &operator=(const InTextVariable &other) {
        Copy(other);
        return *this;
    }
    ~InTextVariable() override = default;

    void Copy(const InTextVariable &other);
    // Every member.
    bool Equals(const InTextVariable &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override { return IsDefault(); }
    bool IsDefault() const { return Equals(InTextVariable()); }
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Tags 1301, 1302.
    ZTWString name;
    ZTWString secondText;
    // Tags 1303, 1304 (-1 not set).
    int32_t longs[2] = {-1, -1};
    // Tags 1305 to 1307.
    ZTWString texts[3];
    // Tags 1308, 1309 (-1 not set).
    int16_t unsetShorts[2] = {-1, -1};
    // Tags 1310 to 1313.
    int16_t shorts[4] = {0, 0, 0, 0};
};
