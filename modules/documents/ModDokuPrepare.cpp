// The preparation of an opened database document that the module's receiver and the open
// preparation share: the page range, the master of new pages, the rebuild of a document made
// from its template.
#include "modules/documents/ModDoku.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdDeleteAllFromDoc.h"

#include <new>

namespace mod_doku_prepare {

// The edition whose documents start at their pagination's page.
constexpr int16_t kPaginatedEdition = 4;

} // namespace mod_doku_prepare

using namespace mod_doku_prepare;

void ModDoku::GetOpenPageRange(DataModelFactory *factory, Document &loaded, int32_t &first, int32_t &last) {
    loaded.GetPageRange(first, last);
    if (!factory || !CentralConfig(factory).IsCustomer(kPaginatedEdition))
        return;
    const int32_t start = loaded.GetPaginationPage();
    if (start == 0)
        return;
    last = start + (last - first);
    first = start;
}

int32_t ModDoku::FitPageRange(const IxUIDRef &document, int32_t first, int32_t last, const IxUIDRef &master) {
    int32_t hostFirst = 0, hostLast = 0;
    if (const int32_t rc = IxPageUtils::GetPageNumbers(document, hostFirst, hostLast); rc != 0)
        return rc;
    if (hostFirst == first && hostLast == last)
        return 0;
    if (last - first != hostLast - hostFirst || (first - hostFirst) % 2 != 0)
        return IxPageUtils::SetPageRange(document, first, last, master);
    return IxPageUtils::SetFirstPageNumber(document, first);
}

int32_t ModDoku::RebuildFromTemplate(const IxUIDRef &document, Document &loaded) {
    if (!loaded.IsMarked(6))
        if (const int32_t rc = RunCommand(document, new (std::nothrow) CmdDeleteAllFromDoc, 1); rc != 0)
            return rc;
    int32_t first = 0, last = 0;
    GetOpenPageRange(GetFactory(), loaded, first, last);
    int32_t hostFirst = 0, hostLast = 0;
    if (const int32_t rc = IxPageUtils::GetPageNumbers(document, hostFirst, hostLast); rc != 0)
        return rc;
    IxUIDRef master;
    int32_t rc = FindMasterSpreadByPattern(document, master);
    if (rc == 0 && master.IsNull()) {
        // Without a pattern match the master of the first page decides: a named one gives the
        // first master spread (or the pattern's).
        IxUIDRef page, pageMaster;
        IxUIDRefUtils::GetRelatedOne(page, document, 0);
        IxUIDRefUtils::GetPageMaster(pageMaster, page);
        ZTWString name;
        if (!pageMaster.IsNull() && IxUIDRefUtils::GetObjectName(pageMaster, name) == 0 && name.GetLength() > 0)
            rc = FindMasterSpread(document, master);
    }
    if (rc == 0)
        rc = FitPageRange(document, first, last, master);
    if (rc == 0 && !master.IsNull())
        rc = IxPageUtils::ApplyMaster(document, master);
    return rc;
}
