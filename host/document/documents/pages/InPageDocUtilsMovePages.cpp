#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"

#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "ix/objects/IxErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_page_utils_move_pages {

template <class T> InterfacePtr<T> Face(IDataBase *db, UID uid) {
    return InterfacePtr<T>(db && uid != kInvalidUID ? static_cast<T *>(db->Instantiate(uid, T::kDefaultIID)) : nullptr);
}

// A spread of one page of the default size after the last; its code, the spread into made.
int32_t NewSpread(IDataBase *db, UID &made) {
    made = kInvalidUID;
    HostInterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_505));
    InterfacePtr<INewSpreadCmdData> data(command.Get(), INewSpreadCmdData::kDefaultIID);
    if (!data)
        return 0;
    data->Set(db, 1, -1, 0, 1, std::vector<PMRect>(1), 0, 0, 0);
    if (const int32_t rc = InCmdRunner::Process(command.Get(), IxErr::PAGE_MOVE); rc != 0)
        return rc;
    if (!command->GetItemListReference(0).IsEmpty())
        made = command->GetItemListReference(0).At(0);
    return 0;
}

int32_t Move(const UIDRef &page, UID spread, const IxLayObjInfo &target, int16_t setupValue) {
    HostInterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_50A));
    InterfacePtr<IMovePagesCmdData> data(command.Get(), IMovePagesCmdData::kDefaultIID);
    if (!data)
        return IxErr::PAGE_MOVE;
    data->Set(spread, target.GetPageIndex(), 1, -1, setupValue, target.GetPagePos() == 0 ? 0 : -2);
    UIDList items(page.GetDataBase());
    items.Append(page.GetUID());
    command->SetItemList(items);
    return InCmdRunner::Process(command.Get(), IxErr::PAGE_MOVE);
}

} // namespace in_page_utils_move_pages

int32_t InPageDocUtils::InsertPages(const IxUIDRef &document, const IxUIDRef &spread, int32_t position,
                                    const IxUIDRef &master) {
    return InPageRefUtils::InsertPage(IxUIDRefToUIDRef(document), IxUIDRefToUIDRef(spread), position,
                                      IxUIDRefToUIDRef(master));
}

int32_t InPageDocUtils::InsertSectionPages(const IxUIDRef &document, int32_t spreadIndex, int32_t first, int32_t last,
                                           const IxUIDRef &master) {
    return InPageRefUtils::InsertSection(IxUIDRefToUIDRef(document), spreadIndex, first, last,
                                         IxUIDRefToUIDRef(master));
}

int32_t InPageDocUtils::MovePage(const IxUIDRef &pageHandle, const IxLayObjInfo &target) {
    using namespace in_page_utils_move_pages;
    const UIDRef page = IxUIDRefToUIDRef(pageHandle);
    IDataBase *db = page.GetDataBase();
    const UID root = db ? db->GetRootUID() : kInvalidUID;
    InterfacePtr<IDocumentState> document = Face<IDocumentState>(db, root);
    const UIDRef workspace = document ? document->GetDocumentRef() : UIDRef();
    InterfacePtr<IDocPageSetup> setup = Face<IDocPageSetup>(workspace.GetDataBase(), workspace.GetUID());
    InterfacePtr<IPageSetupValueSource> pageSetup = Face<IPageSetupValueSource>(db, root);
    if (!setup || !pageSetup)
        return 0;
    const int16_t setupValue = pageSetup->GetPageSetupValue();
    IxLayObjInfo now;
    if (const int32_t rc = GetPagePosition(pageHandle, now); rc != 0)
        return rc;
    UID spread = IxUIDRefToUIDRef(target.GetSpread()).GetUID();
    const bool made = spread == kInvalidUID;
    if (made) {
        if (const int32_t rc = NewSpread(db, spread); rc != 0)
            return rc;
        if (spread == kInvalidUID)
            return 0;
    }
    int32_t rc = Move(page, spread, target, setupValue);
    if (GetPagePosition(pageHandle, now) == 0 && now.GetPagePos() != target.GetPagePos())
        rc = Move(page, spread, target, setupValue);
    // A spread made for the page holds the page alone: the page the new spread came with goes.
    const IxUIDRef madeSpread = UIDRefToIxUIDRef(UIDRef(db, spread));
    for (int32_t i = made && rc == 0 ? InSpreadUtils::GetSpreadPageCount(madeSpread) - 1 : -1; i >= 0; --i) {
        IxUIDRef other;
        InSpreadUtils::GetSpreadPage(other, madeSpread, i);
        if (other.IsNull() || other == pageHandle)
            continue;
        const IxUIDRef documentHandle = UIDRefToIxUIDRef(UIDRef(db, root));
        if ((rc = InPageRefUtils::DeletePage(UIDRef(db, root), GetPageIndex(documentHandle, other))) != 0)
            break;
    }
    return rc;
}
