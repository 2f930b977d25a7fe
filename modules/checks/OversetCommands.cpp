/*
 * Deletes the text frames that carry an overflow slug from a document, and clears the overset
 * marks from one story. CollectOverflowFrames scans the document and keeps the frames
 * HasOverflowSlug accepts, and CmdHideOverflow::Do then deletes them one by one.
 * CmdRemoveOversetMarks::Do works apart from that, on the story set before it runs. Either command
 * returns the first error it meets and leaves the rest undone.
 */
#include "modules/checks/OversetCommands.h"

#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/OversetMark.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"

bool HasOverflowSlug(const IxUIDRef &item) {
    IxOverflowSlug slug;
    // Only the result 1 counts as found, so a failed read is taken as no slug.
    return IxSlugUtils::GetSlug(item, slug) == 1;
}

CmdHideOverflow::CmdHideOverflow() : IxCommand(GetTextById(kName), kKind) {}

int32_t CollectOverflowFrames(const IxUIDRef &document, IxUIDRefList &overflow) {
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    if (const int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF))
        return rc;
    for (int32_t i = 0; i < frames.GetCount(); ++i)
        if (HasOverflowSlug(*frames.GetAt(i)))
            if (const int32_t rc = overflow.Add(*frames.GetAt(i)))
                return rc;
    return 0;
}

int32_t CmdHideOverflow::Do() {
    // Collected first: deleting while scanning would change what the scan walks.
    IxUIDRefList overflow;
    if (const int32_t rc = CollectOverflowFrames(GetTarget(), overflow))
        return rc;
    for (int32_t i = 0; i < overflow.GetCount(); ++i)
        if (const int32_t rc = IxDocUtils::DeleteItem(*overflow.GetAt(i)))
            return rc;
    return 0;
}

CmdRemoveOversetMarks::CmdRemoveOversetMarks() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdRemoveOversetMarks::Do() {
    if (m_story.IsNull())
        return 0;
    // From past each removed range: a mark the host would not remove is not met again.
    for (int32_t position = 0;;) {
        OversetMark found;
        int32_t start = 0, end = 0;
        // An empty range ends the loop like a missing mark does: position would not move past it,
        // and the same mark could be found for ever.
        if (!IxMarkTextUtils::GetNextMark(m_story, position, start, end, found) || end <= start)
            return 0;
        position = end;
        // An empty mark laid over the range removes it.
        OversetMark none(0);
        if (const int32_t rc = IxMarkTextUtils::CreateMark(m_story, start, end - start, none))
            return rc;
    }
}
