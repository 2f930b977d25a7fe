// One tab stop of a paragraph: leader characters, position, the host's alignment code, the
// character a character-aligned tab aligns on and the host's further tab code. Members at
// their default are not stored.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InTabStop : public ZTStruct {
public:
    InTabStop();
    InTabStop(const InTabStop &other);
    ~InTabStop() override;
    InTabStop &operator=(const InTabStop &other);

    int32_t Clear() override;
    // Every member at its default.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Leader, then position, alignment, character and further code; negative when this one
    // sorts first.
    int32_t Compare(const InTabStop &other) const;
    bool operator==(const InTabStop &other) const { return Compare(other) == 0; }
    bool operator!=(const InTabStop &other) const { return Compare(other) != 0; }

    ZTWString leader;
    double position = 0.0;
    int16_t alignment = 0;
    int32_t alignOnChar = 0;
    int16_t tbidef = 0;
};
