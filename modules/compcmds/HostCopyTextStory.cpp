/*
 * Walks, cuts and pastes the marked texts of one story through the host utilities. Removing and
 * cutting share DeleteKeepingNeighbour, and a cut first copies the range into m_kept, from which
 * PasteCopyText inserts it. There is one such store, so a second cut replaces what the first one
 * kept.
 */
#include "modules/compcmds/HostCopyTextStory.h"

#include "app/core/StoryMarkEdits.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"

int32_t HostCopyTextStory::NextMark(int32_t position, CopyTextMark &mark, int32_t &found) {
    KomMark record;
    int32_t start = 0, end = 0, error = 0;
    // Only a result of 1 counts as a find; otherwise mark keeps what the caller had in it. An
    // error is reported with found set to 0, so a caller cannot take a half-read mark for a real
    // one.
    found = IxMarkTextUtils::FindNextMark(m_story, position, start, end, record, error) == 1 ? 1 : 0;
    if (error) {
        found = 0;
        return error;
    }
    if (found) {
        mark.start = start;
        mark.end = end;
        mark.element = record.prokey;
        mark.key = komKeyObj(record.komkey, record.kavkey);
    }
    return 0;
}

int32_t HostCopyTextStory::RemoveCopyText(const CopyTextMark &mark) {
    return DeleteKeepingNeighbour(mark);
}

int32_t HostCopyTextStory::DeleteKeepingNeighbour(const CopyTextMark &mark) {
    // The host takes the end of a mark that ends where the deleted range starts with the range;
    // that mark is put back over its own text afterwards.
    KomMark before;
    int32_t beforeStart = 0, beforeEnd = 0;
    // The character in front of the range shows whether a mark touches it. With marks over 0 to 5
    // and 5 to 9, deleting the second finds the first at position 4, ending at 5, and sets it
    // again from 0 with length 5. At position 0 there is nothing in front to look up.
    const bool hasBefore = mark.start > 0 &&
                           IxMarkTextUtils::GetMarkAt(m_story, mark.start - 1, beforeStart, beforeEnd, before) == 1 &&
                           beforeEnd == mark.start;
    int32_t deleted = 0;
    if (const int32_t rc = IxTextUtils::DeleteText(m_story, mark.start, mark.end - mark.start, &deleted))
        return rc;
    if (!hasBefore)
        return 0;
    return IxMarkTextUtils::CreateMark(m_story, beforeStart, beforeEnd - beforeStart, before);
}

int32_t HostCopyTextStory::CutCopyText(const CopyTextMark &mark) {
    if (const int32_t rc = m_kept.Clear())
        return rc;
    // The range must be read before it is deleted; if reading fails, the story still has its text.
    if (const int32_t rc = IxStoryUtils::ReadStoryRange(m_story, m_kept, mark.start, mark.end - mark.start))
        return rc;
    return DeleteKeepingNeighbour(mark);
}

int32_t HostCopyTextStory::PasteCopyText(int32_t position) {
    return InsertStoryKeepingMarks(m_story, position, m_kept, nullptr, nullptr, nullptr, m_errors);
}
