// The page an item lies on, as an index into its document's pages.
#include "host/core/InSpreadUtils.h"

#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

// Two sources are combined: the page number comes from the item's page info, and the upper limit
// from the page setup of the object that the document state refers to. Without either of them the
// answer is -1.
int32_t InSpreadUtils::GetPageOfItem(const IxUIDRef &item) {
    IDataBase *db = IxUIDRefToUIDRef(item).GetDataBase();
    if (!db)
        return -1;
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    const UIDRef workspace = document ? document->GetDocumentRef() : UIDRef();
    InterfacePtr<IDocPageSetup> setup(workspace.GetDataBase()
                                          ? static_cast<IDocPageSetup *>(workspace.GetDataBase()->Instantiate(
                                                workspace.GetUID(), IDocPageSetup::kDefaultIID))
                                          : nullptr);
    if (!setup)
        return -1;
    IxLayObjInfo info;
    if (InPageUtils::GetItemPageInfo(item, 1, info, 1) != 0 || info.GetPage().IsNull())
        return -1;
    // Page numbers count the document's pages from 1.
    const int32_t index = info.GetPageNum() - 1;
    // Page number 1 becomes index 0. In a document of 4 pages, number 4 gives 3, while number 5
    // gives 4, which is not below the count, and so -1; number 0 is turned away as negative.
    return index >= 0 && index < setup->GetPageCount() ? index : -1;
}
