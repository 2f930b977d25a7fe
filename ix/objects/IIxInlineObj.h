// An object that stands in a story at one character, the placeholder: a layout object, a
// table, a text variable, a footnote or a block of bytes. The inline run that holds it writes
// and reads its value (GetData) as a nested member.
#pragma once

#include <cstdint>

class ZTStruct;

// Inline kinds, as inline runs store them.
namespace IxInlineObjType {
constexpr int16_t LayObj = 1;
constexpr int16_t Table = 2;
constexpr int16_t Binary = 3;
constexpr int16_t TextVariable = 4;
constexpr int16_t Footnote = 5;
} // namespace IxInlineObjType

class IIxInlineObj {
public:
    // Slot 0.
    virtual ~IIxInlineObj();
    // Slot 1: back to a freshly made value; 0.
    [[nodiscard]] virtual int32_t Clear() = 0;
    // Slot 2: the value equals a freshly made one.
    virtual bool IsEmpty() const = 0;
    // Slot 3: the value object the object keeps; null when it keeps none.
    virtual ZTStruct *GetData() = 0;
    // Slot 4: 1 host, 2 XPress-style, 0 no library (the binary object).
    virtual int32_t GetLibType() const = 0;
};
