// The base of every object that can stand inline in a story: layout objects, tables,
// footnotes, text variables and binary objects. An inline run writes and reads the object
// through its value (GetData) as a nested structure.
#pragma once

#include <cstdint>

class ZTStruct;

class IIxInlineObj {
public:
    // Slot 0.
    virtual ~IIxInlineObj() = default;
    // Slot 1: back to a freshly made value; 0.
    virtual int32_t Clear() = 0;
    // Slot 2: 1 when the value equals a freshly made one.
    virtual int32_t IsEmpty() = 0;
    // Slot 3: the contained value object (host or XPress-style value).
    virtual ZTStruct *GetData() = 0;
    // Slot 4: 1 host, 2 XPress-style, 0 for objects without kind (binary objects).
    virtual int32_t GetLibType() = 0;
};
