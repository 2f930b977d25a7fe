// The rule-line builder's character read from the document's host story: the one character with
// its runs, attributes and styles as the story reader gives them.
#pragma once

#include "tables/tabtext/ITabLineCharSource.h"

#include <cstdint>

class TabHostCharSource : public ITabLineCharSource {
public:
    int32_t GetStoryLength(const IxUIDRef &story) override;
    [[nodiscard]] int32_t ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character) override;
};
