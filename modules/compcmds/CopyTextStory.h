// What the ordering of copy texts needs of a story that shows them as component-marked ranges:
// the walk over the marks and the three edits. The host's story is one form, a test's text another.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>

struct CopyTextMark {
    int32_t start = 0;
    int32_t end = 0;
    int32_t element = 0;
    komKeyObj key;
};

class CopyTextStory {
public:
    virtual ~CopyTextStory() = default;
    // The first component mark that starts at or after the position: found 1 with the mark, or 0.
    [[nodiscard]] virtual int32_t NextMark(int32_t position, CopyTextMark &mark, int32_t &found) = 0;
    // Takes the mark off its range and deletes the range's text.
    [[nodiscard]] virtual int32_t RemoveCopyText(const CopyTextMark &mark) = 0;
    // Keeps the range's text with its marks aside and deletes it from the story.
    [[nodiscard]] virtual int32_t CutCopyText(const CopyTextMark &mark) = 0;
    // Inserts what the last cut kept at the position, its marks with it.
    [[nodiscard]] virtual int32_t PasteCopyText(int32_t position) = 0;
};
