// A document's window title and bringing an item's page into view.
#include "host/document/documents/common/InDocUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InPageUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

ZTWString &InDocUtils::GetDocWindowTitle(ZTWString &title, const IxUIDRef &doc) {
    title = ZTWString();
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    InterfacePtr<IDocWindowRoster> windows(
        db ? static_cast<IDocWindowRoster *>(db->Instantiate(db->GetRootUID(), IDocWindowRoster::kDefaultIID))
           : nullptr);
    InterfacePtr<IPMUnknown> window(windows && windows->GetWindowCount() > 0 ? windows->QueryNthWindow(0) : nullptr);
    InterfacePtr<IWindowTitle> titled(window.get(), IWindowTitle::kDefaultIID);
    if (titled)
        title = InTextUtils::ToWString(titled->GetTitle());
    return title;
}

int32_t InDocUtils::ProcessItemHierarchy(const IxUIDRef &item) {
    IxLayObjInfo info;
    if (InPageUtils::GetItemPageInfo(item, 1, info, 1) != 0 || info.GetPage().IsNull())
        return InErr::UNKNOWN_ERROR;
    const UIDRef page = IxUIDRefToUIDRef(info.GetPage());
    IDataBase *db = page.GetDataBase();
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    HostInterfacePtr<ILayoutViewState> view(layout ? layout->QueryFrontViewData() : nullptr);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(page, IPageItemTree::kDefaultIID));
    HostInterfacePtr<IItemBoundsSpace> geometry(InstantiateInterface(page, IItemBoundsSpace::kDefaultIID));
    if (!db || !view || !hierarchy || !geometry)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_53A));
    HostInterfacePtr<ICmdViewTarget> target(QueryHostInterface(cmd.Get(), ICmdViewTarget::kDefaultIID));
    HostInterfacePtr<IBooleanValue> flag(QueryHostInterface(cmd.Get(), IBooleanValue::kDefaultIID));
    HostInterfacePtr<ICmdItemRefData> shown(QueryHostInterface(cmd.Get(), ICmdItemRefData::kDefaultIID));
    if (!cmd || !target || !flag || !shown)
        return InErr::UNKNOWN_ERROR;
    cmd->SetItemList(UIDList(UIDRef(db, hierarchy->GetSpreadUID())));
    target->Set(UIDRef(db, db->GetRootUID()), view.Get());
    flag->Set(1);
    shown->SetGeometry(geometry.Get());
    return InCmdRunner::Process(cmd.Get(), 0);
}
