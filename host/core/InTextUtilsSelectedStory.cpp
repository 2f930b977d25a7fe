/*
 * Short forms of GetSelectedRange and GetTextSelection that answer 1 or 0 and drop the outputs not
 * asked for.
 */
#include "host/core/InTextUtils.h"

int32_t InTextUtils::GetSelectedStory(IxUIDRef &story) {
    int32_t start = 0, end = 0, length = 0, count = 0;
    return GetSelectedRange(story, start, end, length, count);
}

int32_t InTextUtils::IsSelectionInText() {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    return GetTextSelection(frame, story, start, end, length) != 0 && frame.IsValid() && story.IsValid() ? 1 : 0;
}

int32_t InTextUtils::HasTextSelection(const IxUIDRef &frame, IxUIDRef &story, int32_t &position) {
    IxUIDRef shown;
    int32_t start = 0, end = 0, length = 0;
    // A null frame accepts a selection in whichever frame it stands; otherwise the selection's
    // frame must be the given one.
    if (GetTextSelection(shown, story, start, end, length) != 0 && (frame.IsNull() || shown == frame)) {
        position = start;
        return 1;
    }
    story.Clear();
    position = -1;
    return 0;
}
