// Stories put into stories without their marks running together: a mark that ends at the
// insertion point and one that the inserted story brings stay two marks, and a replacement keeps
// the marks it carries over the text it brings.
#pragma once

#include <cstdint>

class IxStory;

// The inserted story's text, attributes and marks at the position; 0 or the story's error.
[[nodiscard]] int32_t InsertStoryWithMarks(IxStory &story, int32_t position, const IxStory &inserted);
// [start, start + length) replaced by the replacement with its marks; 0 or the first error (the
// range stays deleted when the insertion fails).
[[nodiscard]] int32_t ReplaceStoryWithMarks(IxStory &story, int32_t start, int32_t length, const IxStory &replacement);
