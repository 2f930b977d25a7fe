// The page an item lies on, as an index into its document's pages.
#include "host/core/InSpreadUtils.h"

#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

int32_t InSpreadUtils::GetPageOfItem(const IxUIDRef &item) {
    IDataBase *db = IxUIDRefToUIDRef(item).GetDataBase();
    if (!db)
        return -1;
    InterfacePtr<IHostE02> document(static_cast<IHostE02 *>(db->Instantiate(db->GetRootUID(), IHostE02::kDefaultIID)));
    const UIDRef workspace = document ? document->GetDocumentRef() : UIDRef();
    InterfacePtr<IHost515> setup(workspace.GetDataBase() ? static_cast<IHost515 *>(workspace.GetDataBase()->Instantiate(
                                                               workspace.GetUID(), IHost515::kDefaultIID))
                                                         : nullptr);
    if (!setup)
        return -1;
    IxLayObjInfo info;
    if (InPageUtils::GetItemPageInfo(item, 1, info, 1) != 0 || info.GetPage().IsNull())
        return -1;
    // Page numbers count the document's pages from 1.
    const int32_t index = info.GetPageNum() - 1;
    return index >= 0 && index < setup->GetPageCount() ? index : -1;
}
