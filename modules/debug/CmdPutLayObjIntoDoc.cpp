/*
 * Places the held layout object into the command's target document, counts the items made and
 * refreshes their document. The caller must fill the object before Do runs.
 */
#include "modules/debug/CmdPutLayObjIntoDoc.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"

CmdPutLayObjIntoDoc::CmdPutLayObjIntoDoc() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdPutLayObjIntoDoc::PutIntoDoc() {
    // Reset first, so a failed run reports 0 items.
    m_placed = 0;
    IxUIDRefList created;
    // The object keeps the page and the point it was read from.
    ZTRealPoint origin;
    int32_t pageIndex = 0;
    m_layObj.GetOrigin(origin, &pageIndex);
    // The page index is passed one higher: index 0 becomes 1.
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(GetTarget(), m_layObj, 0, pageIndex + 1, origin, nullptr, created))
        return rc;
    m_placed = created.GetCount();
    return IxDocUtils::RefreshDocumentOfItems(created);
}
