/*
 * Walks the marks of a layout's stories in order, swaps the first raw-text mark and its text for
 * the given story, writes that story back and stops, so later placeholders stay as they are.
 */
#include "modules/components/RawTextInsert.h"

#include "host/values/records/PlhMark.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"

int32_t RawTextInsert::InsertRawText(const IxStory &text, IxLayObj &layout, int32_t &found) {
    found = 0;
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        int32_t position = 0, start = 0, length = 0;
        PlhMark mark;
        while (story.FindNextMark(position, start, length, mark) == 1) {
            if (mark.plhtype == kRawTextKind) {
                // The placeholder's sample text goes with its mark; the raw text keeps its own
                // attributes and marks.
                if (length > 0)
                    if (const int32_t rc = story.Delete(start, length))
                        return rc;
                if (const int32_t rc = story.InsertStory(start, text))
                    return rc;
                if (const int32_t rc = layout.SetStory(i, story))
                    return rc;
                found = 1;
                return 0;
            }
            // A mark without text still moves the search on by one, or the same mark could be met
            // again and again: start 12 with length 5 continues at 17, with length 0 at 13.
            position = start + (length > 0 ? length : 1);
            mark = PlhMark();
        }
    }
    return 0;
}
