#include "base/core/misc/ZTDiscard.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

int32_t InPageDocUtils::GetPageCountAndMaster(const IxUIDRef &spread, int32_t &count, int32_t &master) {
    const int32_t index = count;
    count = InSpreadUtils::GetSpreadPageCount(spread);
    master = -1;
    IxUIDRef page;
    InSpreadUtils::GetSpreadPage(page, spread, index);
    if (IxUIDRefToUIDRef(page).GetUID() == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    IxUIDRef applied;
    GetMasterOfPage(applied, page);
    if (IxUIDRefToUIDRef(applied).GetUID() == kInvalidUID)
        return 0;
    IxUIDRefList masters;
    IDataBase *db = IxUIDRefToUIDRef(spread).GetDataBase();
    ZTDiscard(InSpreadUtils::GetMasterSpreads(UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())), masters),
              "it always answers 0; without masters none is found");
    master = masters.Find(applied);
    return 0;
}

int32_t InPageDocUtils::MovePages(const IxUIDRef &spreadHandle, const IxUIDRef &target, int32_t count,
                                  const IxUIDRef &master) {
    int32_t position = InSpreadUtils::GetSpreadPageCount(spreadHandle);
    if (!target.IsNull()) {
        IxUIDRef holder;
        InSpreadUtils::GetSpreadOfItem(holder, target);
        position = InSpreadUtils::GetPageIndexInSpread(target);
        if (holder != spreadHandle || position < 0)
            return InErr::UNKNOWN_ERROR;
    }
    const UIDRef spread = IxUIDRefToUIDRef(spreadHandle);
    HostInterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_508));
    InterfacePtr<IPageCmdData> data(command.Get(), IPageCmdData::kDefaultIID);
    if (!data || !spread.GetDataBase())
        return InErr::UNKNOWN_ERROR;
    command->SetItemList(UIDList(spread));
    data->Set(position, count);
    if (!master.IsNull() && count > 0)
        if (InterfacePtr<IMasterApplyCmdData> based{command.Get(), IMasterApplyCmdData::kDefaultIID})
            based->Set(spread.GetDataBase(), IxUIDRefToUIDRef(master).GetUID(), 1);
    return InCmdRunner::Process(command.Get(), InErr::UNKNOWN_ERROR);
}
