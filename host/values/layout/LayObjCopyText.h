// The copy text of a layout object: the story of its copy-text box, known by the component mark
// the box's text carries. A layout without such a story has no copy text.
#pragma once

#include <cstdint>

class IxLayObj;
class IxStory;

// The copy-text story copied into story; hasCopyText 1 when the layout holds one (story is then
// left alone when it does not).
[[nodiscard]] int32_t LayObjGetCopyText(const IxLayObj &layout, IxStory &story, int32_t &hasCopyText);
// The story put in place of the layout's copy-text story; a layout without one is left as it is
// and answers 0.
[[nodiscard]] int32_t LayObjPutCopyText(const IxStory &story, IxLayObj &layout);
