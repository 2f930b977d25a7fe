/*
 * Uses the static helpers of CmdDeleteGrid to list the pages and take off their own guides; the
 * grids recorded in page rows are not touched, so they can still be put back.
 */
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/raster/commands/CmdDeleteGrid.h"

CmdDeleteAllGridsFromDoc::CmdDeleteAllGridsFromDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdDeleteAllGridsFromDoc::Do() {
    IxUIDRefList pages;
    // An empty page reference will do, since only range kCurrentPage reads it.
    ZTDiscard(CmdDeleteGrid::TakePages(GetTarget(), CmdDeleteGrid::kAllPages, IxUIDRef(), pages),
              "pages that cannot be listed keep their guides");
    for (int32_t i = 0; i < pages.GetCount(); ++i)
        ZTDiscard(CmdDeleteGrid::DeletePageGuides(*pages.GetAt(i), 1),
                  "a page whose guide cannot go keeps the rest of its own, the other pages still lose theirs");
    return 0;
}
