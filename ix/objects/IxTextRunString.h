// A stretch of a story's text: first and last character (both included) and the text.
// The stored form writes all three members; an unknown member is malformed.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class IxTextRunString : public ZTStruct {
public:
    IxTextRunString(int32_t first = 0, int32_t last = -1);
    IxTextRunString(const IxTextRunString &other);
    IxTextRunString &operator=(const IxTextRunString &other);
    ~IxTextRunString() override;

    bool operator==(const IxTextRunString &other) const;
    bool operator!=(const IxTextRunString &other) const { return !(*this == other); }

    // Slot 1: empties the text; first and last stay.
    int32_t Clear() override;
    // Slot 2: equal to a run with the same first and last and no text.
    virtual int32_t IsDefault() const;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t GetLength() const { return last - first + 1; }
    // These change only the text; the caller keeps first and last in step.
    void SetText(const ZTWString &value) { text = value; }
    void AppendText(const ZTWString &value) { text.Append(value); }
    void InsertText(int32_t position, const ZTWString &value) { text.Insert(value, position); }

    int32_t first;
    int32_t last;
    ZTWString text;
};
