// Pages appended to the front database document for the automatic population of its elements:
// the configured number, or fewer where the next document of the catalogue begins.
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/IModDoku.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kavData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/CmdSavePrepDoc.h"

#include <new>

int32_t ModDokuUI::AddAutopopulationPages(int32_t &ok) {
    ok = 1;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContext(factory);
    if (!document)
        return 0;
    int32_t count = CentralConfig(factory).GetAutopopulationAddPages();
    int32_t first = 0, last = 0;
    if (const int32_t rc = IxPageUtils::GetPageNumbers(front, first, last))
        return rc;
    if (!DocumentRightsMgr(factory).MayCreateDocument(document->GetVariantKavKey()))
        return 0;
    int32_t workFirst = 0, workLast = 0, beforeNext = -1;
    document->GetPageRange(workFirst, workLast);
    if (const int32_t rc = ClientDokMgr(factory).PageBeforeNextDocument(document->GetDokKey(), beforeNext))
        return rc;
    // The new pages stop before the next document's first page.
    if (beforeNext >= 0 && workLast + count > beforeNext) {
        count = beforeNext - workLast;
        ok = 0;
    }
    if (count <= 0)
        return 0;
    // The page records follow the layout as it stands before pages are appended to it.
    if (IxDocUtils::IsModified(front)) {
        auto *prepare = new (std::nothrow) CmdSavePrepDoc(app);
        if (!prepare)
            return ZTErr::ALLOCERR;
        prepare->SetDocument(document);
        prepare->SetProgress(app->GetProgressNotifier());
        prepare->SetCreatePreview(0);
        if (const int32_t rc = IxCmdUtils::ProcessCommand(front, prepare))
            return rc;
    }
    ModDokuPtr documents;
    IxUIDRef master;
    if (documents) {
        if (const int32_t rc = documents->FindMasterSpread(front, master))
            return rc;
        if (const int32_t rc = documents->FindMasterSpreadByPattern(front, master))
            return rc;
    }
    if (const int32_t rc = IxPageUtils::SetPageRange(front, first, last + count, master))
        return rc;
    return documents ? documents->CheckAddedPagesOverlap(front) : 0;
}
