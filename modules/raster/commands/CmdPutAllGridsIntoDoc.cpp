#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"

#include "base/core/misc/ZTTextHandler.h"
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

#include <utility>
#include <vector>

CmdPutAllGridsIntoDoc::CmdPutAllGridsIntoDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdPutAllGridsIntoDoc::Do() {
    const IxUIDRef &document = GetTarget();
    // The inner steps run inside this command: one step for the host's undo.
    CmdDeleteGrid clear;
    clear.SetTarget(document);
    clear.SetRange(CmdDeleteGrid::kAllPages);
    clear.SetOwnOnly(1);
    if (const int32_t rc = clear.Do())
        return rc;
    Document *opened = m_factory ? DocumentMgr(m_factory).FindDocument(m_file) : nullptr;
    if (!opened)
        return 0;
    const dokKeyObj key = opened->GetDokKey();
    const int32_t pages = IxPageUtils::GetPageCount(document);
    // The pages with a grid, up to the first page without a row.
    std::vector<std::pair<int32_t, int32_t>> gridded;
    for (int32_t k = 0; k < pages; ++k) {
        const DocumentPage *row = opened->GetDocumentPage(key, static_cast<int16_t>(k));
        if (!row)
            break;
        if (const int32_t grid = row->GetData().dpggrdkeyi)
            gridded.emplace_back(k, grid);
    }
    // Each put replaces every spread's guides and sets the guide state of the whole document, so
    // only the last one's stand: the others put their page's guides alone.
    for (size_t i = 0; i < gridded.size(); ++i) {
        IxUIDRef page;
        IxUIDRefUtils::GetRelatedOne(page, document, gridded[i].first);
        CmdPutGridIntoDoc put(m_factory);
        put.SetTarget(document);
        put.SetGridKey(grdKeyObj(gridded[i].second));
        put.SetPage(page);
        put.SetPagesOnly(i + 1 < gridded.size());
        if (const int32_t rc = put.Do())
            return rc;
    }
    return 0;
}
