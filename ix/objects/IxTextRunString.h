// A stretch of story text over the closed range start .. end (UTF-16 units). The caller keeps
// the range in step with the text.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class IxTextRunString : public ZTStruct {
public:
    explicit IxTextRunString(int32_t first = 0, int32_t last = 0) : start(first), end(last) {}
    IxTextRunString(const IxTextRunString &other);
    ~IxTextRunString() override;
    IxTextRunString &operator=(const IxTextRunString &other);

    // Slot 1: empties the text; the range stays.
    [[nodiscard]] int32_t Clear() override;
    // Slot 2: no text.
    bool IsEmpty() const override;
    // Tags 101 start, 102 end, 103 text; any other tag is 0x70035.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    // All three tags, always.
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const IxTextRunString &other) const;
    bool operator!=(const IxTextRunString &other) const { return !(*this == other); }

    // Hides ZTBlob::GetLength on purpose: the run's length in text positions, under the model's
    // name; the stored byte length stays ZTBlob::GetLength, reached through a ZTBlob reference.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    int32_t GetLength() const { return end - start + 1; }
#pragma GCC diagnostic pop
    void SetText(const ZTWString &value) { text = value; }
    void AppendText(const ZTWString &value) { text.Append(value); }
    // Beyond the end it appends.
    void InsertText(int32_t position, const ZTWString &value) { text.Insert(value, position); }

    int32_t start;
    int32_t end;
    ZTWString text;
};
