#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/raster/commands/CmdDeleteGrid.h"

CmdDeleteAllGridsFromDoc::CmdDeleteAllGridsFromDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdDeleteAllGridsFromDoc::Do() {
    IxUIDRefList pages;
    if (const int32_t rc = CmdDeleteGrid::TakePages(GetTarget(), CmdDeleteGrid::kAllPages, IxUIDRef(), pages))
        return rc;
    // A page whose guides cannot all go keeps the rest of them, the other pages still lose theirs.
    int32_t first = 0;
    for (int32_t i = 0; i < pages.GetCount(); ++i)
        if (const int32_t rc = CmdDeleteGrid::DeletePageGuides(*pages.GetAt(i), 1); rc != 0 && first == 0)
            first = rc;
    return first;
}
