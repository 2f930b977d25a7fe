/*
 * Rebuilds the guides of an opened document by running other commands inside this one: a
 * CmdDeleteGrid over all pages, then a CmdPutGridIntoDoc for each page whose row names a grid. The
 * rows come from the Document found by m_file, so SetDocumentFile has to run before Do.
 */
#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "datamodel/dpgData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/commands/CmdDeleteGrid.h"
#include "modules/raster/commands/CmdPutGridIntoDoc.h"

#include <new>

CmdPutAllGridsIntoDoc::CmdPutAllGridsIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdPutAllGridsIntoDoc::Do() {
    const IxUIDRef &document = GetTarget();
    // The plug-in's guides of the pages with rows go; a page beyond the rows keeps its own.
    auto *clear = new (std::nothrow) CmdDeleteGrid;
    if (!clear)
        return ZTErr::ALLOCERR;
    clear->SetFactory(m_factory);
    clear->SetRange(CmdDeleteGrid::kAllPages);
    // The rows must keep their grid keys through the removal, since the loop below reads them to
    // know what to put back.
    clear->SetClearAssignment(0);
    clear->SetOwnOnly(1);
    clear->SetSpreadGuides(0);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, clear, 1))
        return rc;
    Document *opened = m_factory ? DocumentMgr(m_factory).FindDocument(m_file) : nullptr;
    // Without rows to read, the command ends successfully after the removal alone.
    if (!opened)
        return 0;
    const dokKeyObj key = opened->GetDokKey();
    const int32_t pages = IxPageUtils::GetPageCount(document);
    for (int32_t k = 0; k < pages; ++k) {
        const DocumentPage *row = opened->GetDocumentPage(key, static_cast<int16_t>(k));
        // The first page without a row ends the loop: with five pages and rows for three, k stops
        // at 3.
        if (!row)
            break;
        const int32_t grid = row->GetData().dpggrdkeyi;
        if (grid == 0)
            continue;
        auto *put = new (std::nothrow) CmdPutGridIntoDoc(m_factory);
        if (!put)
            return ZTErr::ALLOCERR;
        IxUIDRef page;
        IxUIDRefUtils::GetRelatedOne(page, document, k);
        put->SetGridKey(grdKeyObj(grid));
        // A valid page makes the command work on this page alone instead of a range.
        put->SetPage(page);
        if (const int32_t rc = IxCmdUtils::ProcessCommand(document, put, 1))
            return rc;
    }
    return 0;
}
