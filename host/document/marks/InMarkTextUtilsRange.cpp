// The range of the text mark around a position, for the actions that text marks protect.
#include "host/document/marks/InMarkTextUtils.h"

namespace in_mark_text_utils_range {

// The mark kinds that protect text.
constexpr int32_t kLastKind = 10;

} // namespace in_mark_text_utils_range

int32_t InMarkTextUtils::FindMarkRange(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length,
                                       int32_t kind) {
    start = length = 0;
    if (kind < 0 || kind > in_mark_text_utils_range::kLastKind)
        return 0;
    // The mark enclosing the position or else the next one: a range starting before a mark and
    // reaching into it must find that mark too.
    int32_t s = 0, l = 0;
    if (!FindNextMark(story, position, s, l, kind))
        return 0;
    start = s;
    length = l;
    return 1;
}

InMarkRangeHook InMarkRangeRoutine() {
    return &InMarkTextUtils::FindMarkRange;
}
