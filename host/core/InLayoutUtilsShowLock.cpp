/*
 * Shows, hides, locks and unlocks page items. Both public methods pass their flag and their
 * command class to one helper, which builds the item list, sets the flag on the command and runs
 * it at once.
 */
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_layout_utils_show_lock {

// One command for all the items, so one undo takes the change back.
int32_t RunFlagCommand(const IxUIDRefList &items, int16_t value, ClassID commandClass) {
    // No items means success without a command, and it also protects GetAt(0) below.
    if (items.GetCount() == 0)
        return 0;
    // The database comes from the first item alone, so items of different documents must not be
    // mixed in one call.
    UIDList uids(IxUIDRefToUIDRef(*items.GetAt(0)).GetDataBase());
    for (int32_t i = 0; i < items.GetCount(); ++i)
        uids.Append(IxUIDRefToUIDRef(*items.GetAt(i)).GetUID());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
    if (!command)
        return InErr::COMMAND_FAILED;
    // Any nonzero value is stored as 1, so a flag of 5 or -1 means the same as 1.
    if (InterfacePtr<IBooleanValue> data{command.get(), IBooleanValue::kDefaultIID})
        data->Set(value != 0 ? 1 : 0);
    command->SetItemList(uids);
    return InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED);
}

} // namespace in_layout_utils_show_lock

int32_t InLayoutUtils::SetItemsShown(const IxUIDRefList &items, int16_t shown) {
    return in_layout_utils_show_lock::RunFlagCommand(items, shown, hostid::kCommand_7F2D20);
}

int32_t InLayoutUtils::SetItemsLocked(const IxUIDRefList &items, int16_t locked) {
    return in_layout_utils_show_lock::RunFlagCommand(items, locked, hostid::kCommand_7F2D21);
}
