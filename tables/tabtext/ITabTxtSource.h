// What the tab-text reader reads of a document: story characters, placeholder mark ranges,
// a line's range as a story value and the paragraph styles with their tab rulers.
#pragma once

#include "tables/tabtext/TabTxtParaStyle.h"

#include <cstdint>

class InStory;
class IxUIDRef;
class ZTWString;

class ITabTxtSource {
public:
    virtual ~ITabTxtSource() = default;
    // The character at the index (empty text when there is none).
    [[nodiscard]] virtual int32_t GetStoryText(const IxUIDRef &story, int32_t index, ZTWString &text) = 0;
    // 1 with the range [start, end) of a placeholder mark covering the index, else 0.
    virtual int32_t GetPlaceholderRangeAt(const IxUIDRef &story, int32_t index, int32_t &start, int32_t &end) = 0;
    // The range with its runs and marks.
    [[nodiscard]] virtual int32_t ReadStoryRange(const IxUIDRef &story, int32_t start, int32_t length,
                                                 InStory &line) = 0;
    // The document's paragraph styles, the list emptied first.
    [[nodiscard]] virtual int32_t GetParagraphStyles(const IxUIDRef &document, TabTxtParaStyleList &styles) = 0;
};
