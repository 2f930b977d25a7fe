/*
 * Backs the table-range normaliser's editing interface with the story's text and mark facades. It
 * keeps no state, so a call made after an insertion or a mark change works on the story as that
 * edit left it. Only the paragraph search computes anything itself; the rest passes its arguments
 * on and hands back the facade's result.
 */
#include "tables/tabtext/TabTableHostEditor.h"

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"
#include "ix/utils/IxMarkTextUtils.h"

// Reads the whole story and scans outwards from the position to the nearest carriage returns. In
// "ab\rcd\r" position 4 gives start 3 and length 3, the closing return included.
int32_t TabTableHostEditor::GetParagraphRange(const IxUIDRef &story, int32_t position, int32_t &start,
                                              int32_t &length) {
    start = 0;
    length = 0;
    const int32_t storyLength = IxTextUtils::GetStoryLength(IxUIDRef(), story);
    ZTWString text;
    if (int32_t rc = IxTextUtils::GetStoryText(story, 0, storyLength, text))
        return rc;
    const int32_t count = text.GetLength();
    // The story's length is a valid position: after a final return it yields an empty paragraph
    // there.
    const int32_t at = position < 0 ? 0 : (position > count ? count : position);
    int32_t first = at;
    while (first > 0 && text.GetAt(first - 1) != 13)
        --first;
    int32_t last = at;
    while (last < count && text.GetAt(last) != 13)
        ++last;
    start = first;
    length = (last < count ? last + 1 : count) - first;
    return 0;
}

int32_t TabTableHostEditor::GetStoryText(const IxUIDRef &story, int32_t start, int32_t count, ZTWString &text) {
    text.Empty();
    return IxTextUtils::GetStoryText(story, start, count, text);
}

int32_t TabTableHostEditor::InsertTextIgnoringLimits(const IxUIDRef &story, int32_t position, const ZTWString &text) {
    // The host's text commands ignore the text limits.
    return IxTextUtils::InsertText(story, position, text);
}

int32_t TabTableHostEditor::GetMarkAt(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                                      IxStorageData &mark) {
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, mark);
}

int32_t TabTableHostEditor::GetNextMark(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                                        IxStorageData &mark) {
    return IxMarkTextUtils::GetNextMark(story, position, start, end, mark);
}

int32_t TabTableHostEditor::CreateMark(const IxUIDRef &story, int32_t start, int32_t length, IxStorageData &mark) {
    return IxMarkTextUtils::CreateMark(story, start, length, mark);
}
