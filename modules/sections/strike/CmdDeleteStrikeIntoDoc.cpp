/*
 * Walks the strike marks that overlap the stored range and overwrites each with an empty mark over
 * its full extent, so SetRange has to come before Do.
 */
#include "modules/sections/strike/CmdDeleteStrikeIntoDoc.h"

#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/StrikeMark.h"
#include "ix/utils/IxMarkTextUtils.h"

CmdDeleteStrikeIntoDoc::CmdDeleteStrikeIntoDoc() : IxCommand(GetTextById(kName), kKind) {}

void CmdDeleteStrikeIntoDoc::SetRange(const IxUIDRef &story, int32_t start, int32_t length) {
    m_story = story;
    m_start = start;
    m_length = length;
}

int32_t CmdDeleteStrikeIntoDoc::Do() {
    const int32_t end = m_start + m_length;
    int32_t position = m_start;
    int32_t rc = 0;
    StrikeMark found;
    int32_t markStart = 0, markEnd = 0;
    while (rc == 0 && IxMarkTextUtils::GetNextMark(m_story, position, markStart, markEnd, found)) {
        if (m_start >= markEnd || markStart >= end)
            break;
        // The empty mark removes the strike there.
        StrikeMark none;
        rc = IxMarkTextUtils::CreateMark(m_story, markStart, markEnd - markStart, none);
        // A mark that ends at or before the search position would make the search stand still, so
        // the loop ends here.
        if (markEnd <= position)
            break;
        position = markEnd;
    }
    return rc;
}
