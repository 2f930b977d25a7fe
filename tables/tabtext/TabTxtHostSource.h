// The tab-text reader's view of a placed story, through the framework's text, mark, story and
// style facades: what the host shows of the document, never its model directly.
#pragma once

#include "tables/tabtext/ITabTxtSource.h"

#include <cstdint>

class TabTxtHostSource : public ITabTxtSource {
public:
    [[nodiscard]] int32_t GetStoryText(const IxUIDRef &story, int32_t index, ZTWString &text) override;
    int32_t GetPlaceholderRangeAt(const IxUIDRef &story, int32_t index, int32_t &start, int32_t &end) override;
    // The range read into a story value of the host kind, then copied out; 0x70019 without one.
    [[nodiscard]] int32_t ReadStoryRange(const IxUIDRef &story, int32_t start, int32_t length, InStory &line) override;
    // Every paragraph style but the root one, each with its own tab stops (0x1B29) as a ruler of
    // relative positions; a style without them has an empty ruler.
    [[nodiscard]] int32_t GetParagraphStyles(const IxUIDRef &document, TabTxtParaStyleList &styles) override;
};
