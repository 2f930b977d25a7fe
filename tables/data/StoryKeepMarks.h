// Story splices that keep the text marks at the seam where they were: a mark ending at the
// insertion point does not grow over the new text, one starting there moves behind it, and
// marks of equal data on both sides stay two marks. Each returns the first non-zero code of
// the story operations it runs; marks taken off before that point are not set again.
#pragma once

#include <cstdint>

class IxStory;

// Inserts other at position.
[[nodiscard]] int32_t StoryInsertKeepMarks(IxStory &story, int32_t position, const IxStory &other);
// Inserts other at the story's end.
[[nodiscard]] int32_t StoryAppendKeepMarks(IxStory &story, const IxStory &other);
// Replaces [position, position + length) by other.
[[nodiscard]] int32_t StoryReplaceKeepMarks(IxStory &story, int32_t position, int32_t length, const IxStory &other);
