// What the table-range normaliser reads and changes in a story: paragraphs, text, and the text
// marks of a type (the record's type picks them).
#pragma once

#include <cstdint>

class IxStorageData;
class IxUIDRef;
class ZTWString;

class ITabTableEditor {
public:
    virtual ~ITabTableEditor() = default;
    // Start and length of the paragraph holding the position.
    [[nodiscard]] virtual int32_t GetParagraphRange(const IxUIDRef &story, int32_t position, int32_t &start,
                                                    int32_t &length) = 0;
    [[nodiscard]] virtual int32_t GetStoryText(const IxUIDRef &story, int32_t start, int32_t count,
                                               ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t InsertTextIgnoringLimits(const IxUIDRef &story, int32_t position,
                                                           const ZTWString &text) = 0;
    // 1 with the range [start, end) and the record of a mark covering the position, else 0.
    virtual int32_t GetMarkAt(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                              IxStorageData &mark) = 0;
    // 1 for the first mark covering the position or starting after it, else 0.
    virtual int32_t GetNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                                IxStorageData &mark) = 0;
    // The mark over the range, replacing what was there; an empty record clears the range.
    [[nodiscard]] virtual int32_t CreateMark(const IxUIDRef &story, int32_t start, int32_t length,
                                             IxStorageData &mark) = 0;
};
