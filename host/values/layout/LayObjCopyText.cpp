/*
 * Finds the copy-text story of a layout by scanning its stories for a component mark, then reads
 * or replaces it by index. Both entry points share the same search, so they agree on the story:
 * the first marked one.
 */
#include "host/values/layout/LayObjCopyText.h"

#include "host/values/records/KomMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"

namespace layobj_copy_text {

// The index of the first story holding a component mark, -1 when none does.
[[nodiscard]] int32_t FindCopyTextStory(const IxLayObj &layout, int32_t &index) {
    index = -1;
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story;
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        KomMark mark;
        int32_t start = 0, length = 0;
        // Only 1 counts as found; any other result moves the search on to the next story.
        if (story.FindNextMark(0, start, length, mark) == 1) {
            index = i;
            return 0;
        }
    }
    return 0;
}

} // namespace layobj_copy_text

int32_t LayObjGetCopyText(const IxLayObj &layout, IxStory &story, int32_t &hasCopyText) {
    hasCopyText = 0;
    int32_t index = -1;
    if (const int32_t rc = layobj_copy_text::FindCopyTextStory(layout, index))
        return rc;
    if (index < 0)
        return 0;
    // Set before the copy, so a failing GetStory returns its error with hasCopyText already 1.
    hasCopyText = 1;
    return layout.GetStory(index, story);
}

int32_t LayObjPutCopyText(const IxStory &story, IxLayObj &layout) {
    int32_t index = -1;
    if (const int32_t rc = layobj_copy_text::FindCopyTextStory(layout, index))
        return rc;
    return index < 0 ? 0 : layout.SetStory(index, story);
}
