// The table-range normaliser's edits on a placed story, through the framework's text and mark
// facades: every change is a host command, so the caller's command sequence holds them all.
#pragma once

#include "tables/tabtext/ITabTableEditor.h"

#include <cstdint>

class TabTableHostEditor : public ITabTableEditor {
public:
    // The paragraph runs from the character after the previous carriage return up to and with
    // the next one, or to the story's end.
    [[nodiscard]] int32_t GetParagraphRange(const IxUIDRef &story, int32_t position, int32_t &start,
                                            int32_t &length) override;
    [[nodiscard]] int32_t GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text) override;
    [[nodiscard]] int32_t InsertTextIgnoringLimits(const IxUIDRef &story, int32_t position,
                                                   const ZTWString &text) override;
    int32_t GetMarkAt(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                      IxStorageData &mark) override;
    int32_t GetNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                        IxStorageData &mark) override;
    [[nodiscard]] int32_t CreateMark(const IxUIDRef &story, int32_t start, int32_t length,
                                     IxStorageData &mark) override;
};
